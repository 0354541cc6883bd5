/*
 * Connects the cells to the activity in two steps: Awake collects them and puts a listener on
 * each, and OnActivityLoaded hands them one clip list. The second step walks the handles the first
 * one stored, so Awake has to come first or no cell gets a sound.
 */
#include "activities/music/a_3_1_3/logic/activity_3_1_3.h"

#include <string>

#include "activities/music/a_3_1_3/logic/cell.h"
#include "engine/ui/ui_event_listener.h"

namespace a_3_1_3::Logic {

void Activity_3_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  Activity::VisitReferences(visitor);
  visitor(cellsContainer);
  visitor(tutorialItem);
  visitor(animations);
  visitor(cells);
}

void Activity_3_1_3::Awake() {
  Activity::Awake();
  cells.clear();
  if (engine::Object* container = cellsContainer.Get()) {
    for (Cell* cell : container->GetComponentsInChildren<Cell>(true)) {
      cells.emplace_back(cell);
      // The listener keeps a handle, not a bare pointer, so a click that arrives after the
      // activity is gone does nothing.
      engine::UIEventListener::Get(cell->object())
          .onClick.Connect([self = engine::Handle<Activity_3_1_3>(this)](engine::Object&) {
            if (Activity_3_1_3* activity = self.Get()) activity->OnCellClick();
          });
    }
  }
  for (const auto& handle : animations) {
    if (auto* animation = handle.Get()) animation->Play(true, true);
  }
}

void Activity_3_1_3::OnCellClick() {
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  MarkAsCompleted();
}

void Activity_3_1_3::OnActivityLoaded() {
  Cell::ClipList clips;
  for (int k = 1; k <= kClipCount; ++k) clips.push_back(Audio(std::to_string(k)));
  for (const auto& handle : cells) {
    if (Cell* cell = handle.Get()) cell->Init(clips);
  }
}

}  // namespace a_3_1_3::Logic
