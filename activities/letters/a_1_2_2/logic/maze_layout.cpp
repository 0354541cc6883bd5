/*
 * Turns the character map kMap into geometry in the maze's own space, and answers whether two
 * neighbouring cells connect. Extent converts a map index into a span along one axis, FromSpans
 * joins an x and a y span into a piece, and Hedges and Doorway scan the map through both. Nothing
 * is stored between calls.
 */
#include "activities/letters/a_1_2_2/logic/maze_layout.h"

#include <algorithm>

namespace a_1_2_2::Logic {

namespace {

constexpr float kLeft = -MazeLayout::kCell * MazeLayout::kColumns / 2;
constexpr float kTop = MazeLayout::kCell * MazeLayout::kRows / 2;

// The extent along one axis of map index i: a post's thickness at an even index, the span between two
// posts at an odd one. `start` is the first post's coordinate, `step` the signed distance between posts.
struct Span {
  float from, to;
};
// With kLeft = -665 and a step of 190, index 2 is a post and gives -490 to -460, while index 1
// gives -665 to -475. Odd spans run between post centres, so they overlap half of each post and
// leave no gap.
Span Extent(int i, float start, float step) {
  if (i % 2 == 0) {
    const float at = start + step * static_cast<float>(i / 2);
    return {at - MazeLayout::kHedge / 2, at + MazeLayout::kHedge / 2};
  }
  const float a = start + step * static_cast<float>((i - 1) / 2);
  const float b = start + step * static_cast<float>((i + 1) / 2);
  // Rows step downwards by -190, so b lies below a; sorting keeps sizes positive.
  return {std::min(a, b), std::max(a, b)};
}

MazeLayout::Piece FromSpans(Span x, Span y) {
  return {{(x.from + x.to) / 2, (y.from + y.to) / 2}, {x.to - x.from, y.to - y.from}};
}

}  // namespace

engine::Vec2 MazeLayout::CellCentre(int column, int row) {
  return {kLeft + kCell * (static_cast<float>(column) + 0.5f),
          kTop - kCell * (static_cast<float>(row) + 0.5f)};
}

std::vector<MazeLayout::Piece> MazeLayout::Hedges() {
  std::vector<Piece> out;
  for (int line = 0; line < static_cast<int>(kMap.size()); ++line) {
    const std::string_view text = kMap[static_cast<std::size_t>(line)];
    const int width = static_cast<int>(text.size());
    const Span y = Extent(line, kTop, -kCell);
    if (line % 2 == 0) {
      for (int c = 0; c < width;) {
        if (text[static_cast<std::size_t>(c)] != '#') {
          ++c;
          continue;
        }
        int end = c;
        while (end + 1 < width && text[static_cast<std::size_t>(end + 1)] == '#') ++end;
        // A run over indices 2 to 4 becomes one piece from -490 to -270; a lone post becomes 30 by
        // 30.
        out.push_back(FromSpans({Extent(c, kLeft, kCell).from, Extent(end, kLeft, kCell).to}, y));
        c = end + 1;
      }
    } else {
      for (int c = 0; c < width; c += 2) {
        // 'D' is not '#', so the doorway gets no hedge.
        if (text[static_cast<std::size_t>(c)] == '#') out.push_back(FromSpans(Extent(c, kLeft, kCell), y));
      }
    }
  }
  return out;
}

MazeLayout::Piece MazeLayout::Doorway() {
  for (int line = 1; line < static_cast<int>(kMap.size()); line += 2) {
    const std::size_t c = kMap[static_cast<std::size_t>(line)].find('D');
    if (c != std::string_view::npos) {
      return FromSpans(Extent(static_cast<int>(c), kLeft, kCell), Extent(line, kTop, -kCell));
    }
  }
  return {};
}

bool MazeLayout::Open(int column, int row, int dColumn, int dRow) {
  const int to = column + dColumn;
  const int toRow = row + dRow;
  // Stepping off the grid is refused even where the map has the entrance gap.
  if (to < 0 || to >= kColumns || toRow < 0 || toRow >= kRows) return false;
  const int line = 2 * row + 1 + dRow;
  const int c = 2 * column + 1 + dColumn;
  return kMap[static_cast<std::size_t>(line)][static_cast<std::size_t>(c)] == '.';
}

}  // namespace a_1_2_2::Logic
