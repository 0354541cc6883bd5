#pragma once
// The labyrinth's plan: a grid of cells between hedges, written as a map of characters, and the
// rectangles the scene builds its hedges from. The map is (2 rows + 1) lines of (2 columns + 1)
// characters: a cell at every odd line and odd column, a hedge piece or a gap ('.') between them, a
// post at every even line and even column; 'D' is the doorway.

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace a_1_2_2::Logic {

struct MazeLayout {
  static constexpr int kColumns = 7;
  static constexpr int kRows = 4;
  static constexpr float kCell = 190;  // UI units from one cell's centre to the next
  static constexpr float kHedge = 30;  // a hedge's thickness
  // The entrance is the gap at the left of cell (0, 0); the doorway the 'D' at the right of the last
  // row's last cell.
  static constexpr std::array<std::string_view, 2 * kRows + 1> kMap{{
      "###############",
      "......#.......#",
      "#.###.#.###.#.#",
      "#.#.....#...#.#",
      "#.#.###.#.###.#",
      "#...#.....#...#",
      "#.###.#.#.#.#.#",
      "#.....#.#.....D",
      "###############",
  }};
  // The cells holding a letter slot (column, row): spread over the maze, none at the entrance.
  static constexpr std::array<std::array<int, 2>, 12> kSlots{
      {{2, 0}, {4, 0}, {6, 0}, {1, 1}, {3, 1}, {5, 1}, {0, 2}, {2, 2}, {4, 2}, {6, 2}, {1, 3}, {3, 3}}};

  struct Piece {
    engine::Vec2 centre;
    engine::Vec2 size;
  };

  // A cell's centre in the maze's own space (its centre at the origin, y up).
  static engine::Vec2 CellCentre(int column, int row);
  // The hedges: each horizontal run of a line as one piece, each vertical piece alone.
  static std::vector<Piece> Hedges();
  // The doorway's piece: where the closed door stands.
  static Piece Doorway();
  // Whether the map lets one walk from the cell (column, row) to its neighbour (dColumn, dRow) away.
  static bool Open(int column, int row, int dColumn, int dRow);
};

}  // namespace a_1_2_2::Logic
