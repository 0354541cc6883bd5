/*
 * Turns touches on four colliders into a digital direction. Awake feeds the press events of the
 * areas into one flag, and Update polls what lies under the last touch, so a finger sliding to
 * another area changes direction without a new press. Alpha requests made during Update reach the
 * picture once, at its end.
 */
#include "framework/interface/ui_screen_analog_stick.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_event_listener.h"
#include "foundation/ui/ui_extensions.h"

namespace Common::Interface {

namespace {
constexpr float kSpriteFadeSeconds = 0.5f;
}  // namespace

void UIScreenAnalogStick::Awake() {
  UIVirtualJoystick::Awake();
  const engine::Handle<UIScreenAnalogStick> self(this);
  for (const auto& area : {background, left, right, top, bottom}) {
    auto* collider = area.Get();
    if (collider == nullptr) continue;
    engine::UIEventListener::Get(collider->object()).onPress.Connect([self](engine::Object&, bool down) {
      if (auto* pad = self.Get()) pad->pressed = down;
    });
  }
}

void UIScreenAnalogStick::Update() {
  // While this is set, UpdatePanelAlpha leaves the picture alone. Otherwise the reset below and
  // the held area's request for 1 would pull the fade both ways in every frame.
  inFrame_ = true;
  for (int i = 0; i < 4; ++i) {
    UpdatePanelAlpha(normalStateAlpha);
    horizontal = 0;
    vertical = 0;
  }
  if (pressed && engine::UICamera::Raycast(engine::UICamera::lastTouchPosition())) {
    const engine::Collider2D* hit = engine::UICamera::lastHit().collider2D();
    // An unset area also gives null, so without the null test it would match a hit that has no 2D
    // collider.
    if (hit != nullptr && hit == left.Get()) {
      UpdatePanelAlpha(1);
      horizontal = -1;
    } else if (hit != nullptr && hit == right.Get()) {
      UpdatePanelAlpha(1);
      horizontal = 1;
    } else if (hit != nullptr && hit == top.Get()) {
      UpdatePanelAlpha(1);
      vertical = 1;
    } else if (hit != nullptr && hit == bottom.Get()) {
      UpdatePanelAlpha(1);
      vertical = -1;
    }
  }
  inFrame_ = false;
  ApplySpriteAlpha();
}

void UIScreenAnalogStick::UpdatePanelAlpha(float value) {
  UIVirtualJoystick::UpdatePanelAlpha(value);
  if (!inFrame_) ApplySpriteAlpha();
}

void UIScreenAnalogStick::ApplySpriteAlpha() {
  auto* picture = sprite.Get();
  if (picture == nullptr) return;
  const float value = currentAlpha;
  // Starting again for the same target would begin a fresh 0.5 s in every frame, and the fade
  // would drag on.
  if (fade_.IsPlaying() && fadeTarget_ == value) return;
  fade_.Kill();
  if (picture->alpha() == value) return;
  fadeTarget_ = value;
  fade_ = UIExtensions::Animate(*picture, kSpriteFadeSeconds, engine::Prop::Alpha, value);
}

}  // namespace Common::Interface
