/*
 * Runs one hand: its rows of pegs, its colliders and the slide in and out. Init fills the left
 * hand from the level's pattern, the child fills the right one, and CheckAnswer on the left
 * compares the two row by row. Awake has to run before these, since it fills `rows`.
 */
#include "activities/puzzles/a_4_1_3/logic/hand.h"

#include <algorithm>
#include <utility>

#include "activities/puzzles/a_4_1_3/logic/rubber.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_drop.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_row.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace a_4_1_3::Logic {

void Hand::Awake() {
  std::vector<RubberRow*> found = object().GetComponentsInChildren<RubberRow>(true);
  // Sorted by index so that entry k answers to row k of the level and of the other hand.
  std::stable_sort(found.begin(), found.end(),
                   [](const RubberRow* a, const RubberRow* b) { return a->Index() < b->Index(); });
  for (RubberRow* row : found) rows.emplace_back(row);
  for (engine::Collider2D* collider : object().GetComponentsInChildren<engine::Collider2D>(true)) {
    collider->SetEnabled(collidersEnabled);
    colliders.emplace_back(collider);
  }
  engine::Vec3 position = transform().localPosition();
  position.x = startPosX;
  transform().SetLocalPosition(position);
}

void Hand::Init(const DataModel::LevelsData::LevelData& levelData) {
  DoReset(false);
  // Stops at the shorter list: a level of 6 rows on a hand of 5 leaves the sixth out.
  for (std::size_t k = 0; k < levelData.rows.size() && k < rows.size(); ++k) {
    RubberRow* row = rows[k].Get();
    if (row == nullptr) continue;
    for (const auto& col : levelData.rows[k].cols) {
      const auto size = Rubber::SizeOf(col.size);
      const auto color = Rubber::ColorOf(col.color);
      RubberDrop* peg = row->Get(col.index);
      // An entry for a peg this row does not have is skipped, and the rest of the row is still
      // set.
      if (!size || !color || peg == nullptr) continue;
      peg->Init(*size, *color);
      peg->SetDropped(true);
    }
  }
}

void Hand::Toggle(bool visible, std::function<void()> done) {
  engine::Tween::To(transform(), engine::Prop::LocalPositionX, visible ? 0.f : startPosX, kSlideTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

void Hand::DoReset(bool fast) {
  for (const auto& handle : rows) {
    if (RubberRow* row = handle.Get()) row->DoReset(fast);
  }
}

bool Hand::CheckAnswer(Hand& hand) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RubberRow* model = rows[i].Get();
    // A hand with fewer rows gives a null here and so a wrong answer.
    RubberRow* answer = i < hand.rows.size() ? hand.rows[i].Get() : nullptr;
    if (model == nullptr || answer == nullptr || !model->Check(*answer)) return false;
  }
  return true;
}

}  // namespace a_4_1_3::Logic
