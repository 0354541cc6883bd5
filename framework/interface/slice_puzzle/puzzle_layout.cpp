/*
 * Turns a piece count into rows and columns, and a piece id into its cell, size and centre on the
 * board. CutOf is the one table; the other functions read it and take zero columns as the sign of
 * an unknown count, which also keeps them from dividing by zero.
 */
#include "framework/interface/slice_puzzle/puzzle_layout.h"

namespace a_4_2_3::Logic {

PuzzleCut CutOf(int sliceCount) {
  switch (sliceCount) {
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    case 6:
      return {1, 6};
    case 10:
      return {1, 10};
    case 12:
      return {2, 6};
    case 20:
      return {2, 10};
    default:
      return {0, 0};
  }
}

bool IsOfferedCount(int sliceCount) { return CutOf(sliceCount).columns > 0; }

PieceCell CellOf(int sliceCount, int id) {
  const PuzzleCut cut = CutOf(sliceCount);
  if (cut.columns == 0) return {};
  // Ids start at 0 and run row by row: with 12 pieces (2 x 6), id 7 is row 1, column 1.
  return {id / cut.columns, id % cut.columns};
}

engine::Vec2 PieceSize(int sliceCount, float width, float height) {
  const PuzzleCut cut = CutOf(sliceCount);
  if (cut.columns == 0) return {};
  return {width / static_cast<float>(cut.columns), height / static_cast<float>(cut.rows)};
}

engine::Vec2 PlaceOf(int sliceCount, int id, float width, float height) {
  const PuzzleCut cut = CutOf(sliceCount);
  if (cut.columns == 0) return {};
  const PieceCell cell = CellOf(sliceCount, id);
  const engine::Vec2 size = PieceSize(sliceCount, width, height);
  // Columns spread evenly around x = 0. For 12 pieces on 600 x 400, id 7 gets x = (1 - 2.5) * 100
  // = -150 and y = -100, the middle of the lower half.
  const float x = (static_cast<float>(cell.column) - (static_cast<float>(cut.columns) - 1) / 2.f) * size.x;
  // One row sits on the centre line; of two, row 0 is the upper.
  const float y = cut.rows == 1 ? 0.f : (cell.row == 0 ? height / 4.f : -height / 4.f);
  return {x, y};
}

}  // namespace a_4_2_3::Logic
