// The rules of the path through the animal cycle, without a scene: neighbours, the cycle's wrap, the
// poisoning of a wrong cell, taking back, the header that pulses and the hint on wrong cells.

#include <gtest/gtest.h>

#include <vector>

#include "activities/maths/a_2_3_3/datamodel/levels_data.h"
#include "activities/maths/a_2_3_3/logic/cycle_path.h"
#include "activities/maths/a_2_3_3/logic/level_check.h"

namespace {

using namespace a_2_3_3::Logic;
using Kind = CyclePath::Kind;

// The shipped grid by animal, 0-based rows and columns; start at (0, 0), end at (3, 4).
const int kGrid[4][5] = {{0, 1, 3, 2, 1}, {2, 2, 3, 0, 3}, {1, 0, 2, 1, 2}, {3, 1, 0, 2, 3}};

struct Board {
  CyclePath path;
  Board() { path.Start({0, 0}, 0); }
  CyclePath::Step Tap(int row, int col) {
    return path.Tap({row, col}, kGrid[row][col], row == 3 && col == 4);
  }
};

TEST(A_2_3_3Rules, OnlySideNeighboursOfTheLastCellTouchIt) {
  struct Case {
    CellAt tapped;
    std::optional<Side> side;
  };
  for (const Case& c : {Case{{1, 2}, Side::Top},
                        {{3, 2}, Side::Down},
                        {{2, 1}, Side::Left},
                        {{2, 3}, Side::Right},
                        {{1, 1}, std::nullopt},
                        {{3, 3}, std::nullopt},
                        {{2, 4}, std::nullopt},
                        {{0, 2}, std::nullopt},
                        {{2, 2}, std::nullopt}}) {
    EXPECT_EQ(NeighbourSide({2, 2}, c.tapped), c.side) << c.tapped.row << "x" << c.tapped.col;
  }
}

TEST(A_2_3_3Rules, TheRightPathWrapsTheCycleAndEndsOnTheEndCell) {
  Board b;
  EXPECT_EQ(b.path.NextHeader(), 1);
  const std::vector<CellAt> right = {{0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}};
  // Headers after each step: the start took 0; the fourth right cell closes a cycle and clears them.
  const std::vector<int> headers = {2, 3, 0, 1, 2, 3, 0};
  for (std::size_t i = 0; i < right.size(); ++i) {
    const auto step = b.Tap(right[i].row, right[i].col);
    EXPECT_EQ(step.kind, Kind::Added) << i;
    EXPECT_TRUE(step.right) << i;
    EXPECT_EQ(b.path.NextHeader(), headers[i]) << i;
    EXPECT_EQ(step.completed, i + 1 == right.size()) << i;
  }
  EXPECT_TRUE(b.path.Completed());
  // Once completed, no tap counts.
  EXPECT_EQ(b.Tap(3, 3).kind, Kind::Ignored);
}

TEST(A_2_3_3Rules, AWrongCellSpoilsEveryLaterOneUntilItIsTakenBack) {
  Board b;
  ASSERT_TRUE(b.Tap(0, 1).right);
  ASSERT_TRUE(b.Tap(1, 1).right);
  // The hen under the cow is not the sheep that follows: wrong, and the header stays.
  auto step = b.Tap(2, 1);
  EXPECT_EQ(step.kind, Kind::Added);
  EXPECT_FALSE(step.right);
  EXPECT_EQ(b.path.NextHeader(), 3);
  EXPECT_EQ(b.path.HintedWrong(), (CellAt{2, 1}));
  // The pig under it follows the hen, but the path holds a wrong cell.
  step = b.Tap(3, 1);
  EXPECT_FALSE(step.right);
  EXPECT_EQ(b.path.HintedWrong(), (CellAt{3, 1}));
  // Only the last cell comes back; the start never.
  EXPECT_EQ(b.Tap(2, 1).kind, Kind::Ignored);
  EXPECT_EQ(b.Tap(0, 0).kind, Kind::Ignored);
  EXPECT_EQ(b.Tap(3, 1).kind, Kind::Removed);
  EXPECT_EQ(b.path.HintedWrong(), (CellAt{2, 1}));
  EXPECT_EQ(b.Tap(2, 1).kind, Kind::Removed);
  // Every wrong cell gone: the cycle rules again, and hints on wrong cells end for good.
  EXPECT_FALSE(b.path.WrongHintsEnabled());
  EXPECT_EQ(b.path.NextHeader(), 3);
  EXPECT_FALSE(b.Tap(1, 0).right);
  EXPECT_EQ(b.path.HintedWrong(), std::nullopt);
  EXPECT_EQ(b.Tap(1, 0).kind, Kind::Removed);
  EXPECT_TRUE(b.Tap(1, 2).right);
  // A diagonal or a far cell is ignored.
  EXPECT_EQ(b.Tap(2, 3).kind, Kind::Ignored);
  EXPECT_EQ(b.Tap(3, 4).kind, Kind::Ignored);
}

TEST(A_2_3_3Rules, AWrongStepOntoTheEndCellDoesNotComplete) {
  CyclePath path;
  path.Start({0, 0}, 0);
  const auto step = path.Tap({0, 1}, 2, true);
  EXPECT_FALSE(step.right);
  EXPECT_FALSE(step.completed);
  EXPECT_FALSE(path.Completed());
  EXPECT_EQ(path.Tap({0, 1}, 2, true).kind, Kind::Removed);
  EXPECT_TRUE(path.Tap({0, 1}, 1, true).completed);
}

TEST(A_2_3_3Rules, TakingBackTheCellThatClosedACycleGivesTheHeadersBack) {
  Board b;
  for (const CellAt c : {CellAt{0, 1}, {1, 1}, {1, 2}}) ASSERT_TRUE(b.Tap(c.row, c.col).right);
  ASSERT_EQ(b.path.NextHeader(), 0);
  const auto step = b.Tap(1, 2);
  EXPECT_EQ(step.kind, Kind::Removed);
  EXPECT_TRUE(step.right);
  // Headers 0 to 2 taken, 3 pulses; the cell added again closes the cycle again.
  EXPECT_EQ(b.path.NextHeader(), 3);
  EXPECT_TRUE(b.Tap(1, 2).right);
  EXPECT_EQ(b.path.NextHeader(), 0);
}

TEST(A_2_3_3Rules, AGridWithoutOneStartAndOneEndOrWithRaggedRowsIsRefused) {
  using a_2_3_3::DataModel::ColData;
  using a_2_3_3::DataModel::LevelData;
  auto grid = [](std::vector<std::vector<std::pair<int, int>>> rows) {
    LevelData level;
    for (const auto& row : rows) {
      auto& out = level.rows.emplace_back();
      for (auto [type, stage] : row) out.columns.push_back(ColData{type, stage, false});
    }
    return level;
  };
  struct Case {
    LevelData level;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {grid({{{0, 1}, {1, 2}}}), ""},
      {grid({{{0, 0}, {1, 2}}}), "0 start cells, not 1"},
      {grid({{{0, 1}, {1, 0}}}), "0 end cells, not 1"},
      {grid({{{0, 1}, {0, 1}}, {{1, 2}, {1, 0}}}), "2 start cells, not 1"},
      {grid({{{0, 1}, {1, 2}}, {{1, 0}}}), "row 2 has 1 cells, not 2"},
      {grid({{{2, 1}, {1, 2}}}), "the start 1x1 has animal 2, not 0"},
      {grid({{{0, 1}, {4, 2}}}), "cell 1x2 has animal 4"},
      {grid({}), "no cells"},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelFault(c.level), c.fault);
}

}  // namespace
