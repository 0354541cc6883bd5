/*
 * Switches the dummy between its two views and passes the turn to the partner button. Each click
 * disables the clicked button and enables the other, so two buttons that refer to each other
 * alternate, provided just one of them starts enabled.
 */
#include "activities/body/a_5_1_2/interface/view_button.h"

namespace a_5_1_2::Interface {

void View_Button::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(frontDummy);
  visitor(sideDummy);
  visitor(other);
}

void View_Button::Awake() {
  UIButton::Awake();
  SetIsEnabled(startsEnabled);
}

void View_Button::OnClick() {
  UIButton::OnClick();
  engine::Object* front = frontDummy.Get();
  engine::Object* side = sideDummy.Get();
  if (View == "front" || View == "side") {
    const bool showFront = View == "front";
    if (front != nullptr) front->SetActive(showFront);
    if (side != nullptr) side->SetActive(!showFront);
  }
  // The turn passes even when View names neither side and the dummies stay as they were.
  SetIsEnabled(false);
  if (auto* partner = other.Get()) partner->SetIsEnabled(true);
}

}  // namespace a_5_1_2::Interface
