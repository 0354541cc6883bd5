#pragma once
// The identity of an activity: its category (1 to 8), level (1 to 3) and id (1 to 3), kept as the three
// elements "category", "level" and "id" of the documents that name an activity.

#include <string_view>

#include "engine/xml/mapper.h"

namespace Common::DataModel {

class ActivityBaseData {
 public:
  static constexpr std::string_view kTypeName = "Common.DataModel.ActivityBaseData";

  int category = 0;
  int level = 0;
  int id = 0;

  int Category() const { return category; }
  int Level() const { return level; }
  int Id() const { return id; }

  bool Is(int otherCategory, int otherLevel, int otherId) const {
    return category == otherCategory && level == otherLevel && id == otherId;
  }

  void Serialize(engine::xml::Mapper& m) {
    m.Element("category", category);
    m.Element("level", level);
    m.Element("id", id);
  }
};

}  // namespace Common::DataModel
