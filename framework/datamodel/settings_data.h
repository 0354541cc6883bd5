#pragma once
// The content of settings.xml: one key per activity the teacher selected, then the teacher-mode flag
// as the element "teacherModeOn" ("true" or "false"); a file without it reads as teacher mode off.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "framework/datamodel/persistence_data.h"

namespace Common::DataModel {

class SettingsData : public PersistenceData {
 public:
  static constexpr std::string_view kTypeName = "Common.DataModel.SettingsData";

  bool teacherModeOn = false;

  bool TeacherModeOn() const { return teacherModeOn; }
  void SetTeacherModeOn(bool value) { teacherModeOn = value; }

  using PersistenceData::Serialize;
  void Serialize(engine::xml::Mapper& m) {
    PersistenceData::Serialize(m);
    m.Element("teacherModeOn", teacherModeOn);
  }

  // A flag that does not read is noted and leaves teacher mode off.
  void ReadFields(const engine::xml::Node& root, std::vector<std::string>& problems) {
    std::string error;
    engine::xml::Mapper m(root, error);
    bool on = false;
    m.Element("teacherModeOn", on);
    if (error.empty()) {
      teacherModeOn = on;
    } else {
      problems.push_back(error + "; teacher mode is off");
    }
  }
};

}  // namespace Common::DataModel
