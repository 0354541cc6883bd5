/*
 * Drives a button's look, tap collider and hint as three separate pieces of state. EnabledButton
 * switches look and collider together, while the OnClick handlers are reached through the message
 * tables. The flag tutorialInitialized, set by the first tap, keeps the hint from coming back.
 * Both handlers settle the button's own state before raising their event, so a listener finds it
 * up to date.
 */
#include "activities/creative/a_7_1_3/interface/common_button.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_1_3::Interface {

void CommonButton::Awake() {
  if (auto* widget = object().GetComponent<engine::UIWidget>()) widget->SetAlpha(0);
  SetColliderEnabled(false);
  HideTutorial();
  tutorialInitialized = false;
}

bool CommonButton::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void CommonButton::SetColliderEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void CommonButton::HideTutorial() {
  if (auto* hint = tutorialItem.Get()) hint->Hide();
}

void CommonButton::FirstTap() {
  if (tutorialInitialized) return;
  HideTutorial();
  tutorialInitialized = true;
}

void CommonButton::ShowButton(bool shown) {
  if (auto* widget = object().GetComponent<engine::UIWidget>())
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, shown ? 1.f : 0.f);
}

void CommonButton::EnabledButton(bool enabled) {
  ShowButton(enabled);
  // The collider switches at once while the look takes kFadeTime, so a button being hidden stops
  // taking taps before it has faded.
  SetColliderEnabled(enabled);
}

const engine::MessageTable& FaceButton::Messages() const {
  // Built on the first call and then shared by the instances; the base table passed in keeps
  // Behaviour's own messages.
  static const engine::MessageTable table =
      engine::MessageTable::For<FaceButton>(Behaviour::Messages(), {{"OnClick", &FaceButton::OnClick}});
  return table;
}

void FaceButton::ShowTutorial(bool enabled) {
  auto* hint = tutorialItem.Get();
  if (hint == nullptr) return;
  if (!enabled) {
    hint->Hide();
  } else if (!tutorialInitialized) {
    hint->Show();
  }
}

void FaceButton::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  FirstTap();
  OnFaceClicked.Raise();
}

const engine::MessageTable& StartButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<StartButton>(Behaviour::Messages(), {{"OnClick", &StartButton::OnClick}});
  return table;
}

void StartButton::EnabledButton(bool enabled) {
  CommonButton::EnabledButton(enabled);
  if (enabled && !tutorialInitialized) {
    if (auto* hint = tutorialItem.Get()) hint->Show();
  }
}

void StartButton::OnClick() {
  ShowButton(false);
  FirstTap();
  OnStartClicked.Raise(*this);
}

}  // namespace a_7_1_3::Interface
