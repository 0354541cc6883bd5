/*
 * Turns a tap into one of two calls on the activity, chosen by a flag that starts true, is cleared
 * by the first tap and can be set again through SetFirst. A tap without an activity leaves the
 * flag untouched.
 */
#include "activities/music/a_3_3_2/logic/start_button.h"

#include "activities/music/a_3_3_2/logic/activity_3_3_2.h"
#include "engine/scene/object.h"

namespace a_3_3_2::Logic {

const engine::MessageTable& StartButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<StartButton>(Behaviour::Messages(), {{"OnClick", &StartButton::OnClick}});
  return table;
}

void StartButton::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(activity); }

void StartButton::OnClick() {
  auto* owner = activity.Get();
  if (owner == nullptr) return;
  if (first) {
    // Cleared before the call, so that a SetFirst(true) made during StartActivity is not
    // overwritten.
    first = false;
    owner->StartActivity();
  } else {
    owner->NextSequence();
  }
}

void StartButton::ShowAndHide(bool state) { object().SetActive(state); }

}  // namespace a_3_3_2::Logic
