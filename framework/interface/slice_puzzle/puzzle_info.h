#pragma once
// How the tray of a slice puzzle holds the pieces of one count: their scale while they lie there and
// the tray grid's cells.

namespace a_4_2_3::Logic {

struct PuzzleInfo {
  int sliceCount = 0;
  float scale = 1;  // of a piece in the tray; full size once dragged
  int maxPerLine = 0;
  float cellWidth = 0;
  float cellHeight = 0;
};

}  // namespace a_4_2_3::Logic
