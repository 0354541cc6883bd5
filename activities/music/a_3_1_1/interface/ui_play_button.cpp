#include "activities/music/a_3_1_1/interface/ui_play_button.h"

#include "activities/music/a_3_1_1/logic/activity_3_1_1.h"

namespace a_3_1_1::Interface {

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
  if (auto* owner = activity.Get()) owner->ClearSequence();
}

void UIClearButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(activity);
}

}  // namespace a_3_1_1::Interface
