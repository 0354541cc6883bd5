/*
 * Turns a click into a play or pause call on the frame controller, and switches the button on or
 * off through its collider. A click does not change the button's own state here.
 */
#include "activities/maths/a_2_1_3/interface/ui_state_button.h"

#include "activities/maths/a_2_1_3/logic/frame_controller.h"
#include "engine/physics/collider2d.h"
#include "foundation/ui/ui_extensions.h"

namespace a_2_1_3::Interface {

const engine::MessageTable& UIStateButton::Messages() const {
  // Built once, at the first call, and shared by all buttons; it adds OnClick to the base class's
  // messages.
  static const engine::MessageTable table =
      engine::MessageTable::For<UIStateButton>(Behaviour::Messages(), {{"OnClick", &UIStateButton::OnClick}});
  return table;
}

void UIStateButton::Awake() {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  // Set directly, so the button is dim from the start and does not fade down.
  if (auto* look = widget.Get()) look->SetAlpha(kDisabledAlpha);
}

bool UIStateButton::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void UIStateButton::SetIsEnabled(bool enabled) {
  // The collider switches at once while the look takes 0.5 s, so IsEnabled is right before the
  // fade ends.
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  if (auto* look = widget.Get()) {
    UIExtensions::Animate(
        *look, kFadeTime,
        {.prop = engine::Prop::Alpha, .value = enabled ? 1.f : kDisabledAlpha, .unscaled = true});
  }
}

void UIStateButton::OnClick() {
  auto* controller = Logic::FrameController::Instance();
  if (controller == nullptr) return;
  if (type == StateType::Pause) {
    controller->Pause();
  } else {
    controller->Play();
  }
}

}  // namespace a_2_1_3::Interface
