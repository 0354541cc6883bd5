#pragma once
// Where the ends of the path tiles point, and the links they make with their neighbours on the grid of
// five rows by four columns with the start tile along its left side. A link is worked out from the
// tiles' turns as they stand, so it can never be stale: a tile that has turned away is no longer
// linked, whatever touched it before.
//
// Turns are counted in quarter turns against the clock, as the cell's z rotation: the level's "Up" is
// 0, "Left" 1, "Down" 2, "Right" 3, and every tap adds one.

#include <optional>
#include <vector>

#include "activities/puzzles/a_4_3_3/datamodel/levels_data.h"
#include "activities/puzzles/a_4_3_3/logic/path_walk.h"

namespace a_4_3_3::Logic {

inline constexpr int kRows = 5;
inline constexpr int kColumns = 4;
inline constexpr int kCells = kRows * kColumns;
// The start tile's index among the tiles, after the cells.
inline constexpr int kStart = kCells;

enum class Side { Up = 0, Left = 1, Down = 2, Right = 3 };

// The quarter turns of a level's rotation.
int QuarterTurns(DataModel::ElementData::RotationType rotation);

// The sides a tile's ends face: a straight tile left and right, a curve left and up, diamonds and
// spiders one end on the left, an empty tile none; each turned `quarterTurns` against the clock.
std::vector<Side> EndSides(DataModel::ElementData::ElementType type, int quarterTurns);

struct Cell {
  DataModel::ElementData::ElementType type = DataModel::ElementData::ElementType::Empty;
  int quarterTurns = 0;
};

// The tiles of the grid (cells row by row from the top, then the start tile), each end linked to the
// tile whose end faces it; the start's five ends face right, one per row. A grid with fewer cells is
// filled with empty tiles.
std::vector<PathTile> LinkTiles(const std::vector<Cell>& cells);

// What the path from each linked end of the start tile reaches, in the order of its ends: the
// diamonds or spiders tiles found (both endings can be found at once).
std::vector<int> PathEndings(const std::vector<PathTile>& tiles);

}  // namespace a_4_3_3::Logic
