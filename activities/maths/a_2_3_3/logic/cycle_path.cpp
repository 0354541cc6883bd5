/*
 * Judges taps on a path kept as stacks: path_ and entries_ grow and shrink together, and wrong_
 * holds the wrong cells in the same order. Because only the path's end can be removed, a wrong
 * cell taken back is also the last of wrong_. Start must come before Tap, which ignores everything
 * until then and again after completion.
 */
#include "activities/maths/a_2_3_3/logic/cycle_path.h"

#include <algorithm>
#include <cstdlib>

namespace a_2_3_3::Logic {

std::optional<Side> NeighbourSide(CellAt last, CellAt tapped) {
  const int rows = std::abs(tapped.row - last.row);
  const int cols = std::abs(tapped.col - last.col);
  // From (1,1), the cell (1,2) gives 0 + 1 and passes, the diagonal (2,2) gives 2, and the cell
  // itself gives 0.
  if (rows + cols != 1) return std::nullopt;
  if (cols == 1) return tapped.col > last.col ? Side::Right : Side::Left;
  return tapped.row > last.row ? Side::Down : Side::Top;
}

void CyclePath::Start(CellAt start, int type) {
  path_.clear();
  entries_.clear();
  wrong_.clear();
  nextItemType_ = 0;
  tutorialWrongEnabled_ = true;
  completed_ = false;
  path_.push_back(start);
  entries_.push_back({start, type, true});
  nextItemType_ = 1;
}

bool CyclePath::Contains(CellAt cell) const {
  return std::find(path_.begin(), path_.end(), cell) != path_.end();
}

bool CyclePath::IsCorrect(int type) const {
  if (entries_.empty()) return true;
  // One wrong cell spoils every later one, whatever its animal.
  if (!wrong_.empty()) return false;
  return type == NextAnimal(entries_.back().type);
}

std::optional<CellAt> CyclePath::HintedWrong() const {
  if (!tutorialWrongEnabled_ || wrong_.empty()) return std::nullopt;
  return wrong_.back();
}

CyclePath::Step CyclePath::Tap(CellAt cell, int type, bool end) {
  Step step;
  if (completed_ || path_.empty()) return step;
  if (Contains(cell)) {
    // Only the last cell comes back, and never the start.
    if (path_.size() == 1 || !(path_.back() == cell)) return step;
    // Copied before the pop, because its right flag decides which state to undo.
    const Entry removed = entries_.back();
    path_.pop_back();
    entries_.pop_back();
    step.kind = Kind::Removed;
    step.right = removed.right;
    if (!removed.right) {
      wrong_.pop_back();
      // The first time every wrong cell is gone, the hints on wrong cells end for good.
      if (wrong_.empty()) tutorialWrongEnabled_ = false;
    } else {
      // Steps the header back round the cycle, from 0 to 3, undoing the advance made when the cell
      // was added.
      nextItemType_ = nextItemType_ == 0 ? kAnimals - 1 : nextItemType_ - 1;
    }
    return step;
  }
  const std::optional<Side> side = NeighbourSide(path_.back(), cell);
  if (!side) return step;
  step.kind = Kind::Added;
  step.side = side;
  step.right = IsCorrect(type);
  path_.push_back(cell);
  entries_.push_back({cell, type, step.right});
  if (!step.right) {
    wrong_.push_back(cell);
    // A wrong cell joins the path but neither moves the header nor completes, even on the end
    // cell.
    return step;
  }
  nextItemType_ = nextItemType_ + 1 == kAnimals ? 0 : nextItemType_ + 1;
  if (end) {
    completed_ = true;
    step.completed = true;
  }
  return step;
}

}  // namespace a_2_3_3::Logic
