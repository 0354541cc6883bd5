#pragma once
// The texture rectangle of one cell of a grid laid over a picture, for widgets that show a slice.

#include "engine/math/math.h"

struct MaterialExtensions {
  // Row 0 at the top, in texture coordinates (y up): x = column ÷ columns,
  // y = 1 − 1 ÷ rows − row ÷ rows, width = 1 ÷ columns, height = 1 ÷ rows.
  static engine::Rect GetSlice(int rowIndex, int colIndex, int rowCount, int colCount);
};
