/*
 * Judges drops, picks what follows a wrong one and lists the set-up squares, all from the
 * arguments alone, with no state kept.
 */
#include "activities/puzzles/a_4_3_2/logic/sudoku_rules.h"

#include <algorithm>

namespace a_4_3_2::Logic {

namespace {
constexpr int kReservedLevels = 2;
}  // namespace

bool IsRightDrop(int level, const std::vector<Square>& board, std::size_t index, std::string_view piece,
                 const std::vector<std::string>& setSymbols) {
  if (index >= board.size()) return false;
  const Square& target = board[index];
  if (level <= kReservedLevels) {
    // A set symbol needs a square reserved for it, and any other symbol is refused on a reserved
    // square. Rows and columns are not compared at these levels.
    const bool wasSet = std::find(setSymbols.begin(), setSymbols.end(), piece) != setSymbols.end();
    if (wasSet) return target.identifier == kEmptySquare && target.reservedFor == piece;
    return target.identifier == kEmptySquare && target.reservedFor.empty();
  }
  if (target.identifier != kEmptySquare) return false;
  return std::none_of(board.begin(), board.end(), [&](const Square& square) {
    return (square.row == target.row || square.column == target.column) && square.identifier == piece;
  });
}

AfterWrongDrop WrongDropOutcome(int level, int squaresLeft) {
  if (level <= kReservedLevels) return AfterWrongDrop::RestartLevel;
  // From level 3 on, only the last two squares are special; with three or more left, the piece
  // just goes home.
  if (squaresLeft == 2) return AfterWrongDrop::RestartLevel;
  if (squaresLeft == 1) return AfterWrongDrop::FreePlayedSquares;
  return AfterWrongDrop::PieceGoesHome;
}

std::vector<std::vector<int>> SetUpPattern(int pattern) {
  if (pattern == 1) return {{0, 7}, {4, 6}, {8}};
  // Every number other than 1 gets this set-up.
  return {{0, 4}, {2, 3}, {5}};
}

}  // namespace a_4_3_2::Logic
