/*
 * Passes a click on the play or clear button on to the activity once the base button has handled
 * it. The activity is held by handle, so without one only the base handling runs.
 */
#include "activities/music/a_3_2_2/interface/score_buttons.h"

#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"

namespace a_3_2_2::Interface {

void UIPlayButton::OnClick() {
  UIButton::OnClick();
  if (auto* owner = activity.Get()) owner->PlaySequence();
}

void UIPlayButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(activity);
}

void UIClearButton::OnClick() {
  UIButton::OnClick();
  if (auto* owner = activity.Get()) owner->Clear();
}

void UIClearButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(activity);
}

}  // namespace a_3_2_2::Interface
