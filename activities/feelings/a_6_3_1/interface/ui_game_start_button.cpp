/*
 * Runs the framework button's own click, then has the activity start the game after a wait and
 * switch the button off as the last step.
 */
#include "activities/feelings/a_6_3_1/interface/ui_game_start_button.h"

#include "activities/feelings/a_6_3_1/logic/activity_6_3_1.h"
#include "engine/scene/object.h"
#include "framework/logic/player_turns.h"

namespace a_6_3_1::Interface {

void UIGameStartButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIStartButton::VisitReferences(visitor);
  visitor(activity);
}

void UIGameStartButton::OnClick() {
  if (!IsEnabled()) return;
  UIStartButton::OnClick();
  Logic::Activity_6_3_1* owner = activity.Get();
  if (owner == nullptr) return;
  // A handle, looked up again after the wait, since the object may be gone by then.
  const engine::Handle<engine::Object> button(&object());
  owner->DelayRun(Common::Logic::StartWait(Source(), "Activity_6_3_1"), [button] {
    if (engine::Object* o = button.Get()) o->SetActive(false);
  });
}

}  // namespace a_6_3_1::Interface
