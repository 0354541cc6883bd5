/*
 * Runs the activity's validation before the base click handling, which still happens when no
 * activity is set.
 */
#include "framework/interface/ui_validate_button.h"

namespace Common::Interface {

void UIValidateButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(activity);
}

void UIValidateButton::OnClick() {
  if (auto* owner = activity.Get()) owner->Validate();
  UIButton::OnClick();
}

}  // namespace Common::Interface
