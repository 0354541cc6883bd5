/*
 * Turns a grid cell into a normalised rectangle: row 0, column 1 of 2 × 4 gives (0.25, 0.5, 0.25,
 * 0.5).
 */
#include "foundation/extensions/material_extensions.h"

engine::Rect MaterialExtensions::GetSlice(int rowIndex, int colIndex, int rowCount, int colCount) {
  const float rows = static_cast<float>(rowCount);
  const float columns = static_cast<float>(colCount);
  return {static_cast<float>(colIndex) / columns, 1.f - 1.f / rows - static_cast<float>(rowIndex) / rows,
          1.f / columns, 1.f / rows};
}
