/*
 * Closes a finished puzzle and leads back to the picture menu: End marks completion and starts a
 * delayed callback, which ReturnToMenu cancels if it is still waiting.
 */
#include "framework/interface/slice_puzzle/activity_puzzle.h"

#include <string>
#include <utility>

#include "framework/interface/slice_puzzle/ui_slice_button.h"

namespace a_4_2_3::Logic {

void ActivityPuzzle::VisitReferences(engine::ReferenceVisitor& visitor) {
  Activity::VisitReferences(visitor);
  visitor(menuWindow);
  visitor(slicesButtons);
}

void ActivityPuzzle::End(std::function<void()> callback) {
  // Marked at once, outside the wait, so leaving during returnDelay loses the callback but not the
  // completion.
  MarkAsCompleted();
  StartCoroutine(std::string(kDelayReturn), DelayReturn(std::move(callback)));
}

engine::Routine ActivityPuzzle::DelayReturn(std::function<void()> callback) {
  co_await engine::WaitSeconds(returnDelay);
  if (callback) callback();
}

void ActivityPuzzle::SetSlicesEnabled(bool enabled) {
  for (const auto& handle : slicesButtons) {
    // Handles that no longer lead to a button are skipped.
    if (Interface::UISliceButton* button = handle.Get()) button->SetIsEnabled(enabled);
  }
}

void ActivityPuzzle::ReturnToMenu() {
  StopCoroutine(kDelayReturn);
  currentPuzzleData.reset();
  SetSlicesEnabled(false);
  if (UIAnimatedWindow* window = menuWindow.Get()) window->Show();
}

}  // namespace a_4_2_3::Logic
