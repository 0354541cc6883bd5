/*
 * Walks from tile to tile along their links, forwards from the start to an ending or backwards
 * from an ending to the start. Both walks remember the previous tile, so as not to turn round, and
 * the tiles passed, so a ring cannot hold them for ever.
 */
#include "activities/puzzles/a_4_3_3/logic/path_walk.h"

#include <cstddef>

namespace a_4_3_3::Logic {

namespace {

using Type = DataModel::ElementData::ElementType;

bool Valid(const std::vector<PathTile>& tiles, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < tiles.size();
}

// The first end of `tile` whose link is not the tile just left; an end linked to nothing counts.
std::optional<std::optional<int>> WayOn(const PathTile& tile, int cameFrom) {
  for (const std::optional<int>& link : tile.ends) {
    // An empty link differs from any index, so it is returned too: with ends {none, 7} and 7 just
    // left, the result is an end linked to nothing.
    if (link != cameFrom) return link;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> FollowPath(const std::vector<PathTile>& tiles, int start, int first) {
  std::vector<bool> passed(tiles.size(), false);
  int previous = start;
  int current = first;
  while (Valid(tiles, current)) {
    const PathTile& tile = tiles[static_cast<std::size_t>(current)];
    if (tile.type == Type::Start) return std::nullopt;
    if (tile.type == Type::Diamonds || tile.type == Type::Spiders) return current;
    if (passed[static_cast<std::size_t>(current)]) return std::nullopt;
    passed[static_cast<std::size_t>(current)] = true;
    const auto way = WayOn(tile, previous);
    // The outer optional is empty when every end leads back, the inner one when the way on is
    // unlinked; both stop the walk.
    if (!way || !*way) return std::nullopt;
    previous = current;
    current = **way;
  }
  return std::nullopt;
}

std::vector<int> PathBackToStart(const std::vector<PathTile>& tiles, int start, int from) {
  std::vector<int> path;
  std::vector<bool> passed(tiles.size(), false);
  // No tile has index -1, so the first linked end is taken. With start 20 and links 1 to 0 to 20,
  // the path from 1 is {1, 0}.
  int previous = -1;
  int current = from;
  while (Valid(tiles, current) && current != start) {
    if (passed[static_cast<std::size_t>(current)]) return {};
    passed[static_cast<std::size_t>(current)] = true;
    path.push_back(current);
    const PathTile& tile = tiles[static_cast<std::size_t>(current)];
    std::optional<int> next;
    for (const std::optional<int>& link : tile.ends) {
      if (link && *link != previous) {
        next = link;
        break;
      }
    }
    if (!next) return {};
    previous = current;
    current = *next;
  }
  return current == start ? path : std::vector<int>{};
}

}  // namespace a_4_3_3::Logic
