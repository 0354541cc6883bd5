#pragma once
// The one declaration of an activity's identity: category (1 to 8), level (1 to 3) and id (1 to 3).
// Its scene number, data folder and object names are all computed from it, never written by hand.

#include <string>

namespace Common::DataModel {

struct ActivityId {
  static constexpr int kCategories = 8;
  static constexpr int kLevels = 3;
  static constexpr int kIds = 3;
  // Scene 0 is the shell and 1 the empty placeholder; the activities follow in category, level and id
  // order, 2 for 1.1.1 up to 73 for 8.3.3 (each activity.xml holds the same number).
  static constexpr int kFirstScene = 2;

  int category = 0;
  int level = 0;
  int id = 0;

  constexpr int Scene() const {
    return kFirstScene + (category - 1) * kLevels * kIds + (level - 1) * kIds + (id - 1);
  }
  constexpr bool Valid() const {
    return category >= 1 && category <= kCategories && level >= 1 && level <= kLevels && id >= 1 &&
           id <= kIds;
  }
  // "a_1_2_1": the activity's data folder, also its scene's name and its tile's name.
  std::string Folder() const {
    return "a_" + std::to_string(category) + "_" + std::to_string(level) + "_" + std::to_string(id);
  }
  // "Activity_1_2_1": the activity's root object, and the prefix of its scene's log lines.
  std::string Name() const {
    return "Activity_" + std::to_string(category) + "_" + std::to_string(level) + "_" + std::to_string(id);
  }

  friend constexpr bool operator==(const ActivityId&, const ActivityId&) = default;
};

}  // namespace Common::DataModel
