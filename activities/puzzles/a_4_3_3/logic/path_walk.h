#pragma once
// Following the links of the path tiles, as plain numbers so the rule can be tested without the
// physics that makes the links. Every tile is an index; each of its ends is linked to another tile or
// to none. Links are made when ends touch and never removed, so a start end may still be linked to a
// tile that has since turned into a closed ring (four curves in a 2 x 2 block): the walk keeps the
// tiles it has passed and ends with nothing when it meets one again, where a walk without that
// memory would circle for ever.

#include <optional>
#include <vector>

#include "activities/puzzles/a_4_3_3/datamodel/levels_data.h"

namespace a_4_3_3::Logic {

struct PathTile {
  DataModel::ElementData::ElementType type = DataModel::ElementData::ElementType::Empty;
  // The tile each end is linked to, in the order of its ends; none for an end linked to nothing.
  std::vector<std::optional<int>> ends;
};

// From the start tile's end linked to `first`: the diamonds or spiders tile the links lead to, or none
// (back at the start, an end linked to nothing, a tile with no way on, or a tile met again).
std::optional<int> FollowPath(const std::vector<PathTile>& tiles, int start, int first);

// The tiles from `from` (a diamonds or spiders tile) back to the start, the start left out; empty when
// the links do not lead back to it (a tile met again, or a dead end).
std::vector<int> PathBackToStart(const std::vector<PathTile>& tiles, int start, int from);

}  // namespace a_4_3_3::Logic
