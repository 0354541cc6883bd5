/*
 * Runs the toggle before the base click, so OnSelected handlers are called after it; without a
 * switcher on the object the click acts as a plain button's.
 */
#include "framework/interface/ui_case_switch_button.h"

#include "engine/scene/object.h"

namespace Common::Interface {

void UICaseSwitchButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(switcher);
}

void UICaseSwitchButton::Awake() {
  UIButton::Awake();
  switcher = object().GetComponent<TextCaseSwitcher>();
}

void UICaseSwitchButton::OnClick() {
  if (auto* found = switcher.Get()) found->Toggle();
  UIButton::OnClick();
}

}  // namespace Common::Interface
