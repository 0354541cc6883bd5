/*
 * Turns the level's cells into linked tiles and finds what the start's ends lead to. LinkTiles
 * first works out the sides of every cell and only then the links, because a link depends on the
 * sides of both neighbours. PathEndings hands the result to FollowPath, one walk for each linked
 * end of the start.
 */
#include "activities/puzzles/a_4_3_3/logic/tile_ends.h"

#include <cstddef>

namespace a_4_3_3::Logic {

namespace {

using Type = DataModel::ElementData::ElementType;
using Rotation = DataModel::ElementData::RotationType;

// Sides are numbered against the clock, so a turn is an addition modulo 4: Right (3) turned once
// is Up (0). The second modulo keeps negative counts in range, -1 becoming 3.
Side Turned(Side side, int quarterTurns) {
  const int turns = ((quarterTurns % 4) + 4) % 4;
  return static_cast<Side>((static_cast<int>(side) + turns) % 4);
}

Side Opposite(Side side) { return Turned(side, 2); }

// The cell beside `cell` on `side`; the start tile left of the first column; none off the grid.
std::optional<int> Neighbour(int cell, Side side) {
  // Cell 7 is row 1, column 3: 3 is above it, 11 below, 6 on its left and nothing on its right.
  const int row = cell / kColumns;
  const int column = cell % kColumns;
  switch (side) {
    case Side::Up:
      return row > 0 ? std::optional<int>(cell - kColumns) : std::nullopt;
    case Side::Down:
      return row + 1 < kRows ? std::optional<int>(cell + kColumns) : std::nullopt;
    case Side::Left:
      return column > 0 ? cell - 1 : kStart;
    case Side::Right:
      return column + 1 < kColumns ? std::optional<int>(cell + 1) : std::nullopt;
  }
  return std::nullopt;
}

bool Faces(const std::vector<Side>& sides, Side side) {
  for (Side s : sides) {
    if (s == side) return true;
  }
  return false;
}

}  // namespace

int QuarterTurns(Rotation rotation) {
  switch (rotation) {
    case Rotation::Up:
      return 0;
    case Rotation::Left:
      return 1;
    case Rotation::Down:
      return 2;
    case Rotation::Right:
      return 3;
  }
  return 0;
}

std::vector<Side> EndSides(Type type, int quarterTurns) {
  std::vector<Side> base;
  switch (type) {
    case Type::Rect:
      base = {Side::Left, Side::Right};
      break;
    case Type::Curve:
      base = {Side::Left, Side::Up};
      break;
    case Type::Diamonds:
    case Type::Spiders:
      base = {Side::Left};
      break;
    case Type::Start:
    case Type::Empty:
      break;
  }
  // The order of the ends is kept while they turn: a curve's {Left, Up} becomes {Down, Left} after
  // one turn.
  for (Side& side : base) side = Turned(side, quarterTurns);
  return base;
}

std::vector<PathTile> LinkTiles(const std::vector<Cell>& cells) {
  std::vector<std::vector<Side>> sides(kCells);
  std::vector<PathTile> tiles(kCells + 1);
  for (int i = 0; i < kCells; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const Cell cell = index < cells.size() ? cells[index] : Cell{};
    // A start among the cells is played as an empty tile: the start is the one beside the grid.
    const Type type = cell.type == Type::Start ? Type::Empty : cell.type;
    tiles[index].type = type;
    sides[index] = EndSides(type, cell.quarterTurns);
  }
  PathTile& start = tiles[kStart];
  start.type = Type::Start;
  for (int row = 0; row < kRows; ++row) {
    const int first = row * kColumns;
    // One entry is added per row even when unlinked, so an end's position is its row.
    const bool linked = Faces(sides[static_cast<std::size_t>(first)], Side::Left);
    start.ends.push_back(linked ? std::optional<int>(first) : std::nullopt);
  }
  for (int i = 0; i < kCells; ++i) {
    for (Side side : sides[static_cast<std::size_t>(i)]) {
      std::optional<int> other = Neighbour(i, side);
      // The start has no entry in `sides`, so it must be ruled out before the lookup. It needs no
      // check, as its ends face every row.
      if (other && *other != kStart && !Faces(sides[static_cast<std::size_t>(*other)], Opposite(side))) {
        other.reset();
      }
      tiles[static_cast<std::size_t>(i)].ends.push_back(other);
    }
  }
  return tiles;
}

std::vector<int> PathEndings(const std::vector<PathTile>& tiles) {
  std::vector<int> endings;
  // The list must reach index kStart, so at least 21 tiles, before the start can be read.
  if (tiles.size() <= static_cast<std::size_t>(kStart)) return endings;
  for (const std::optional<int>& first : tiles[kStart].ends) {
    if (!first) continue;
    if (const std::optional<int> found = FollowPath(tiles, kStart, *first)) endings.push_back(*found);
  }
  return endings;
}

}  // namespace a_4_3_3::Logic
