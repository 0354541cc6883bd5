#pragma once
// Which parts of one dark-room monster the child has named. The eyes glow from the start and count as
// shown; every other part stays a black silhouette until its type is tapped in the selector. A tap
// shows every hidden part of that type at once; a type the monster lacks, or one already shown, shows
// nothing (and the scene plays the bad sound).

#include <vector>

#include "activities/creative/a_7_3_3/logic/part_type.h"

namespace a_7_3_3::Logic {

class MonsterParts {
 public:
  explicit MonsterParts(std::vector<PartType> types);

  // A monster whose turn can end: it has eyes and at least one other part to name.
  bool Playable() const;

  // The indices of the parts this tap shows, in part order; empty when it shows none.
  std::vector<int> Reveal(PartType type);

  bool IsVisible(int part) const { return visible.at(static_cast<std::size_t>(part)); }
  bool AllVisible() const;
  int Count() const { return static_cast<int>(types.size()); }

 private:
  std::vector<PartType> types;
  std::vector<bool> visible;
};

}  // namespace a_7_3_3::Logic
