// Picture sudoku rules in one table over the levels: the reserved square of levels 1 and 2, the row and
// column rule of the later boards, what a wrong drop leads to by the squares left, and the set-ups of
// levels 6 to 8 leaving no symbol twice in a row or column.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/puzzles/a_4_3_2/logic/sudoku_rules.h"

namespace {

using a_4_3_2::Logic::AfterWrongDrop;
using a_4_3_2::Logic::IsRightDrop;
using a_4_3_2::Logic::SetUpPattern;
using a_4_3_2::Logic::Square;
using a_4_3_2::Logic::WrongDropOutcome;

std::vector<Square> Board(int side) {
  std::vector<Square> board;
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) board.push_back({r, c, "0", ""});
  return board;
}

// Level 1: apple set on the top left, its square reserved bottom right.
std::vector<Square> LevelOne() {
  auto board = Board(2);
  board[0].identifier = "apple";
  board[3].reservedFor = "apple";
  return board;
}

// Level 4: apple top left, banana in the middle.
std::vector<Square> LevelFour() {
  auto board = Board(3);
  board[0].identifier = "apple";
  board[4].identifier = "banana";
  return board;
}

struct Drop {
  const char* name;
  int level;
  std::size_t square;
  const char* piece;
  bool right;
};

class A_4_3_2DropRules : public ::testing::TestWithParam<Drop> {};

TEST_P(A_4_3_2DropRules, FollowTheLevelsRule) {
  const Drop& drop = GetParam();
  const auto board = drop.level <= 2 ? LevelOne() : LevelFour();
  EXPECT_EQ(IsRightDrop(drop.level, board, drop.square, drop.piece, {"apple"}), drop.right);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, A_4_3_2DropRules,
    ::testing::Values(
        Drop{"ReservedSquareTakesItsSymbol", 1, 3, "apple", true},
        Drop{"ReservedSquareRefusesTheOther", 1, 3, "banana", false},
        Drop{"TheSetSymbolGoesOnlyOnItsReservedSquare", 1, 1, "apple", false},
        Drop{"TheOtherSymbolOnAnEmptySquare", 2, 1, "banana", true},
        Drop{"ASetSquareIsTaken", 2, 0, "banana", false}, Drop{"SameRowRefused", 4, 1, "apple", false},
        Drop{"SameColumnRefused", 4, 3, "apple", false}, Drop{"NeitherRowNorColumn", 4, 5, "apple", true},
        Drop{"AnotherSymbolBesideIt", 4, 1, "grapes", true}, Drop{"AnOccupiedSquare", 5, 4, "grapes", false},
        Drop{"OutsideTheBoard", 4, 9, "grapes", false}),
    [](const ::testing::TestParamInfo<Drop>& param) { return std::string(param.param.name); });

TEST(A_4_3_2WrongDrop, LeadsByTheLevelAndTheSquaresLeft) {
  EXPECT_EQ(WrongDropOutcome(1, 3), AfterWrongDrop::RestartLevel);
  EXPECT_EQ(WrongDropOutcome(2, 1), AfterWrongDrop::RestartLevel);
  EXPECT_EQ(WrongDropOutcome(4, 3), AfterWrongDrop::PieceGoesHome);
  EXPECT_EQ(WrongDropOutcome(4, 2), AfterWrongDrop::RestartLevel);
  EXPECT_EQ(WrongDropOutcome(4, 1), AfterWrongDrop::FreePlayedSquares);
  EXPECT_EQ(WrongDropOutcome(7, 5), AfterWrongDrop::PieceGoesHome);
  EXPECT_EQ(WrongDropOutcome(7, 2), AfterWrongDrop::RestartLevel);
}

TEST(A_4_3_2SetUp, TheLastLevelsPatternsNeverRepeatASymbolInARowOrColumn) {
  for (const int pattern : {1, 2, 3}) {
    SCOPED_TRACE("pattern " + std::to_string(pattern));
    auto board = Board(3);
    const std::vector<std::string> symbols = {"apple", "banana", "grapes"};
    const auto squares = SetUpPattern(pattern);
    ASSERT_EQ(squares.size(), 3u);
    for (std::size_t s = 0; s < squares.size(); ++s) {
      for (const int index : squares[s]) {
        // Placed one by one, each must be a right drop on the board so far.
        ASSERT_TRUE(IsRightDrop(6, board, static_cast<std::size_t>(index), symbols[s], {})) << index;
        board[static_cast<std::size_t>(index)].identifier = symbols[s];
      }
    }
  }
  EXPECT_EQ(SetUpPattern(1), (std::vector<std::vector<int>>{{0, 7}, {4, 6}, {8}}));
  EXPECT_EQ(SetUpPattern(2), SetUpPattern(3));
}

}  // namespace
