/*
 * Turns a tap on a number into a choir of that size and lights the buttons to match. The click
 * message runs OnClick and then SetSheep, which takes the sheep from the shared choir, swaps
 * singer and listener at the left and right places, and tells all three buttons their new state
 * through Light. Awake switches the button off; the play button switches it on when the song
 * starts.
 */
#include "activities/body/a_5_1_1/interface/ui_number_button.h"

#include "activities/body/a_5_1_1/logic/sheeps_controller.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"

namespace a_5_1_1::Interface {

using Logic::SimpleSheepController;

namespace {
// Puts the singer of a place in view, or its listener.
void Sing(SimpleSheepController* singer, SimpleSheepController* listener, bool singing) {
  if (singer == nullptr || listener == nullptr) return;
  // Acts only on a change, judged by the singer alone. Going from three to two, the left singer is
  // already in view and is left alone, while the right one gives way to its listener.
  if (singing && !singer->IsActive()) {
    singer->Show();
    listener->Hide();
  } else if (!singing && singer->IsActive()) {
    singer->Hide();
    listener->Show();
  }
}
}  // namespace

const engine::MessageTable& UINumberButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UINumberButton>(
      Behaviour::Messages(), {{"OnClick", &UINumberButton::OnClick}});
  return table;
}

void UINumberButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepController);
  visitor(oneNumberButton);
  visitor(twoNumberButton);
  visitor(threeNumberButton);
  visitor(numberSprite);
}

void UINumberButton::Awake() { SetIsEnabled(false); }

void UINumberButton::SetIsActive(bool active) {
  isActive = active;
  if (auto* sprite = numberSprite.Get()) sprite->SetColor(active ? selectColor : engine::Color::White());
}

void UINumberButton::SetIsEnabled(bool enabled) {
  // OnClick does not test isEnabled, so it is the collider, switched together with the flag, that
  // has to keep taps out.
  isEnabled = enabled;
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void UINumberButton::OnClick() { SetSheep(); }

void UINumberButton::Light(bool one, bool two, bool three) {
  if (auto* button = oneNumberButton.Get()) button->SetIsActive(one);
  if (auto* button = twoNumberButton.Get()) button->SetIsActive(two);
  if (auto* button = threeNumberButton.Get()) button->SetIsActive(three);
}

void UINumberButton::SetSheep() {
  const Logic::SheepsController* choir = sheepController.Get();
  if (choir == nullptr) return;
  // The middle place stays as the play button set it.
  switch (numberType) {
    // Lights add up: button one is lit for every choice, and choosing two lights one and two.
    case TypeOfNumber::One:
      Sing(choir->LeftSheep(), choir->LeftSheepIdle(), false);
      Sing(choir->RightSheep(), choir->RightSheepIdle(), false);
      Light(true, false, false);
      break;
    case TypeOfNumber::Two:
      Sing(choir->LeftSheep(), choir->LeftSheepIdle(), true);
      Sing(choir->RightSheep(), choir->RightSheepIdle(), false);
      Light(true, true, false);
      break;
    case TypeOfNumber::Three:
      Sing(choir->LeftSheep(), choir->LeftSheepIdle(), true);
      Sing(choir->RightSheep(), choir->RightSheepIdle(), true);
      Light(true, true, true);
      break;
  }
}

}  // namespace a_5_1_1::Interface
