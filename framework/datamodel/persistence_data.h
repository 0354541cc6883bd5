#pragma once
// The saved state of report.xml and settings.xml: a list of activity keys (root "data", wrapper
// "activities", one "activity" element per key with the attributes "category", "level" and "id").

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace Common::DataModel {

class PersistenceData {
 public:
  static constexpr std::string_view kTypeName = "Common.DataModel.PersistenceData";
  static constexpr std::string_view kXmlRoot = "data";

  // A saved key, not the listing entry.
  class ActivityData {
   public:
    int category = 0;
    int level = 0;
    int id = 0;

    int Category() const { return category; }
    int Level() const { return level; }
    int Id() const { return id; }
    bool Is(int otherCategory, int otherLevel, int otherId) const {
      return category == otherCategory && level == otherLevel && id == otherId;
    }
    bool operator==(const ActivityData&) const = default;

    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("category", category);
      m.Attribute("level", level);
      m.Attribute("id", id);
    }
  };

  // In the order the keys were added.
  std::vector<ActivityData> activities;

  std::vector<ActivityData>& Activities() { return activities; }
  const std::vector<ActivityData>& Activities() const { return activities; }

  // The compact text form: "1_2_3,4_1_2". Nothing stores it; the XML form is the one kept.
  std::string Serialize() const;
  // Appends the keys of such a text; empty pieces are skipped, and so is a piece that is not three
  // whole numbers joined by "_" (warned).
  void Deserialize(std::string_view data);

  void Serialize(engine::xml::Mapper& m) { m.List("activities", "activity", activities); }
};

}  // namespace Common::DataModel
