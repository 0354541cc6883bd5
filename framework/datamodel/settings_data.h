#pragma once
// The content of settings.xml: one key per activity the teacher selected, then the teacher-mode flag
// as the element "teacherModeOn" ("true" or "false"); a file without it reads as teacher mode off.

#include <string_view>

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
};

}  // namespace Common::DataModel
