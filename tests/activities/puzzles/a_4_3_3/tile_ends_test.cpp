// Path tiles on the grid: where each tile's ends point as it turns, and what the path from the start
// tile reaches once the links are worked out from the turns as they stand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/puzzles/a_4_3_3/logic/tile_ends.h"

namespace {

using a_4_3_3::DataModel::ElementData;
using a_4_3_3::Logic::Cell;
using a_4_3_3::Logic::EndSides;
using a_4_3_3::Logic::kColumns;
using a_4_3_3::Logic::kStart;
using a_4_3_3::Logic::LinkTiles;
using a_4_3_3::Logic::PathEndings;
using a_4_3_3::Logic::QuarterTurns;
using a_4_3_3::Logic::Side;
using Type = ElementData::ElementType;

// A grid drawn row by row: '.' empty, '-' straight left-right, '|' straight up-down, curves by the
// two sides they join ('J' left-up, '7' left-down, 'F' right-down, 'L' right-up), 'D' diamonds and
// 'S' spiders opening to the left, 'R'
// diamonds turned to open to the right.
std::vector<Cell> Grid(const std::vector<std::string>& rows) {
  std::vector<Cell> cells;
  for (const std::string& row : rows) {
    for (char c : row) {
      switch (c) {
        case '-':
          cells.push_back({Type::Rect, 0});
          break;
        case '|':
          cells.push_back({Type::Rect, 1});
          break;
        case 'J':
          cells.push_back({Type::Curve, 0});
          break;
        case '7':
          cells.push_back({Type::Curve, 1});
          break;
        case 'F':
          cells.push_back({Type::Curve, 2});
          break;
        case 'L':
          cells.push_back({Type::Curve, 3});
          break;
        case 'D':
          cells.push_back({Type::Diamonds, 0});
          break;
        case 'S':
          cells.push_back({Type::Spiders, 0});
          break;
        case 'R':
          cells.push_back({Type::Diamonds, 2});
          break;
        default:
          cells.push_back({Type::Empty, 0});
          break;
      }
    }
  }
  return cells;
}

constexpr int At(int row, int column) { return row * kColumns + column; }

TEST(A_4_3_3TileEnds, EachTurnMovesEveryEndAQuarterAgainstTheClock) {
  EXPECT_EQ(EndSides(Type::Rect, 0), (std::vector<Side>{Side::Left, Side::Right}));
  // A straight tile given as "Left" stands upright.
  EXPECT_EQ(EndSides(Type::Rect, QuarterTurns(ElementData::RotationType::Left)),
            (std::vector<Side>{Side::Down, Side::Up}));
  EXPECT_EQ(EndSides(Type::Curve, 3), (std::vector<Side>{Side::Up, Side::Right}));
  // Four taps bring a tile back as it was.
  EXPECT_EQ(EndSides(Type::Curve, 4), EndSides(Type::Curve, 0));
  EXPECT_TRUE(EndSides(Type::Empty, 2).empty());
  EXPECT_TRUE(EndSides(Type::Start, 0).empty());
}

TEST(A_4_3_3TileEnds, PathFromTheStartReachesWhatTheTurnsLeadTo) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<int> endings;
  };
  const std::vector<Case> cases = {
      {"a straight row to the diamonds", {"....", "---D", "....", "....", "...."}, {At(1, 3)}},
      {"one tile turned the wrong way", {"....", "-|-D", "....", "....", "...."}, {}},
      {"a bend down two rows to the spiders", {"7...", "|...", "L--S", "....", "...."}, {At(2, 3)}},
      {"diamonds whose end faces away", {"....", "--R.", "....", "....", "...."}, {}},
      {"the start linked only through the first column", {"....", ".--D", "....", "....", "...."}, {}},
      // Two ends of the start lead to both endings at once.
      {"both endings", {"---D", "....", "....", "....", "---S"}, {At(0, 3), At(4, 3)}},
      // Four curves closed into a ring beside a straight row: the ring leads nowhere.
      {"a closed ring", {"F7..", "LJ..", "....", "....", "...."}, {}},
      {"a path that turns back into the start", {"7...", "J...", "....", "....", "...."}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathEndings(LinkTiles(Grid(c.rows))), c.endings) << c.what;
  }
}

TEST(A_4_3_3TileEnds, ShortGridIsFilledWithEmptyTiles) {
  const auto tiles = LinkTiles(Grid({"--D"}));
  ASSERT_EQ(tiles.size(), static_cast<std::size_t>(kStart + 1));
  EXPECT_EQ(PathEndings(tiles), (std::vector<int>{At(0, 2)}));
  EXPECT_EQ(tiles[At(4, 3)].type, Type::Empty);
}

}  // namespace
