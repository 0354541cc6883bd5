#pragma once
// Where a slice puzzle cuts its picture and where each piece belongs on the board, for the six piece
// counts it offers (2, 4, 6, 10, 12, 20): one or two rows of two, six or ten columns, row 0 the top.

#include "engine/math/math.h"

namespace a_4_2_3::Logic {

struct PuzzleCut {
  int rows = 0;
  int columns = 0;
};

// Any count but the six gives no rows and no columns.
PuzzleCut CutOf(int sliceCount);
bool IsOfferedCount(int sliceCount);

// The cell of piece `id`: its row (0 the top) and column.
struct PieceCell {
  int row = 0;
  int column = 0;
};
PieceCell CellOf(int sliceCount, int id);

// The size of one piece on a board of width x height; zero for any count but the six.
engine::Vec2 PieceSize(int sliceCount, float width, float height);

// The place of piece `id` on the board, its centre in the board's own units (origin at the board's
// centre, y up), where that piece was cut from. Zero for any count but the six.
engine::Vec2 PlaceOf(int sliceCount, int id, float width, float height);

}  // namespace a_4_2_3::Logic
