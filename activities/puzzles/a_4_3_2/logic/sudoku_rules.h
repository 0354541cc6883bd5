#pragma once
// The picture sudoku's rules on a board of symbols, kept apart from the squares and pieces that show
// them: where a piece may go, what a wrong drop leads to, and the set squares of the last levels.
// Squares are listed row by row; a symbol is a text identifier, "0" an empty square.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace a_4_3_2::Logic {

inline constexpr std::string_view kEmptySquare = "0";

struct Square {
  int row = 0;
  int column = 0;
  std::string identifier{kEmptySquare};
  // Levels 1 and 2 keep a square for the symbol set diagonally opposite: only that symbol goes there.
  std::string reservedFor;
};

// Whether `piece` may be dropped on square `index` at level `level` (from 1). At levels 1 and 2 a
// symbol the board was set up with goes only on the empty square reserved for it, any other symbol on
// an empty square; later, the square's row and column must not hold the symbol yet.
bool IsRightDrop(int level, const std::vector<Square>& board, std::size_t index, std::string_view piece,
                 const std::vector<std::string>& setSymbols);

enum class AfterWrongDrop {
  PieceGoesHome,     // only the piece goes back to the tray, after the cross
  RestartLevel,      // the level is set up again
  FreePlayedSquares  // the squares played since the set-up are emptied again
};
// What a wrong drop at `level` leads to with `squaresLeft` squares still to fill.
AfterWrongDrop WrongDropOutcome(int level, int squaresLeft);

// The squares (by index on a 3 x 3 board) of the levels 6 to 8 set-ups: `pattern` 1 is A, 2 or 3 is B.
// Each entry lists the squares of one symbol, in the order of the level's symbols; the last entry is
// the squares of every further symbol.
std::vector<std::vector<int>> SetUpPattern(int pattern);

}  // namespace a_4_3_2::Logic
