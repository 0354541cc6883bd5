#pragma once
// The rules of the path through the animal cycle, with no scene: which taps count, whether a new cell
// is right, what taking back does, which header pulses and where the hint on wrong cells goes.

#include <optional>
#include <vector>

namespace a_2_3_3::Logic {

inline constexpr int kAnimals = 4;

// The side of the path's last cell on which a tapped cell lies.
enum class Side { Top = 0, Down = 1, Left = 2, Right = 3 };

struct CellAt {
  int row = 0;
  int col = 0;
  bool operator==(const CellAt&) const = default;
};

// Side neighbours only: never diagonally, never the cell itself.
std::optional<Side> NeighbourSide(CellAt last, CellAt tapped);

// The animal after `type` in the cycle 0, 1, 2, 3, 0, ...
inline int NextAnimal(int type) { return type == kAnimals - 1 ? 0 : type + 1; }

class CyclePath {
 public:
  enum class Kind { Ignored, Added, Removed };
  struct Step {
    Kind kind = Kind::Ignored;
    bool right = false;
    std::optional<Side> side;  // of the cell before it, for a cell added
    bool completed = false;    // a right step onto the end cell
  };

  // The path starts at the start cell, a right cell of animal `type`.
  void Start(CellAt start, int type);

  // A tap on a cell of animal `type`; `end` marks the end cell. Only the last cell (never the first)
  // is taken back; a side neighbour of the last cell is added; anything else is ignored.
  Step Tap(CellAt cell, int type, bool end);

  bool Contains(CellAt cell) const;
  const std::vector<CellAt>& Path() const { return path_; }
  int WrongCount() const { return static_cast<int>(wrong_.size()); }
  bool Completed() const { return completed_; }
  // The header that pulses next; the headers below it are selected.
  int NextHeader() const { return nextItemType_; }
  // The wrong cell that shows the hint, while hints on wrong cells are still shown.
  std::optional<CellAt> HintedWrong() const;
  bool WrongHintsEnabled() const { return tutorialWrongEnabled_; }

 private:
  struct Entry {
    CellAt at;
    int type;
    bool right;
  };
  bool IsCorrect(int type) const;

  std::vector<CellAt> path_;
  std::vector<Entry> entries_;
  std::vector<CellAt> wrong_;
  int nextItemType_ = 0;
  bool tutorialWrongEnabled_ = true;
  bool completed_ = false;
};

}  // namespace a_2_3_3::Logic
