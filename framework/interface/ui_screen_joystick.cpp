/*
 * Converts the position of one finger into two analog axes. Awake connects the circle's press and
 * drag events, and Start works out how far the knob may travel. A press records the touch id and
 * the centre on the screen, from which UpdateDraggable measures both that press and the drags
 * after it. A release, which Hide also forces, clears the axes and sends the knob home.
 */
#include "framework/interface/ui_screen_joystick.h"

#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_widget_collider.h"

namespace Common::Interface {

void UIScreenJoystick::Awake() {
  UIVirtualJoystick::Awake();
  auto* circle = background.Get();
  if (circle == nullptr || draggable.Get() == nullptr) {
    engine::log::Error("You must drag the joystick components");
    return;
  }
  engine::Object& circleObject = circle->object();
  // A collider set up in the scene is left as it is; only a circle without one gets a box fitted
  // to it.
  if (circleObject.GetComponent<engine::Collider2D>() == nullptr) {
    engine::FitBoxCollider(*circle);
    circle->autoResizeBoxCollider = true;
  }
  auto& listener = engine::UIEventListener::Get(circleObject);
  const engine::Handle<UIScreenJoystick> self(this);
  listener.onPress.Connect([self](engine::Object& o, bool pressed) {
    if (auto* joystick = self.Get()) joystick->OnButtonPress(&o, pressed);
  });
  listener.onDrag.Connect([self](engine::Object& o, engine::Vec2 delta) {
    if (auto* joystick = self.Get()) joystick->OnButtonDrag(&o, delta);
  });
}

// Widths of 201 and 80 with a margin of 5 give 100 - 40 - 5 = 55. Until this has run maxRadius is
// 0, and UpdateDraggable keeps the knob centred and the axes at 0.
void UIScreenJoystick::Start() {
  if (auto* circle = background.Get()) {
    if (auto* knob = draggable.Get()) {
      // Whole units, each half cut toward zero before the subtraction.
      maxRadius = static_cast<float>(circle->width() / 2 - knob->width() / 2) - draggableOffset;
    }
  }
  UIVirtualJoystick::Start();
}

// Also the setter of the fade in OnButtonPress, so it runs at each step of that tween and not only
// on direct calls.
void UIScreenJoystick::UpdatePanelAlpha(float value) {
  UIVirtualJoystick::UpdatePanelAlpha(value);
  if (auto* circle = background.Get()) circle->SetAlpha(value);
  if (auto* knob = draggable.Get()) knob->SetAlpha(value);
}

void UIScreenJoystick::Enable() {
  if (auto* circle = background.Get()) {
    if (auto* collider = circle->object().GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
  }
  isEnabled = true;
}

void UIScreenJoystick::Disable() {
  if (auto* circle = background.Get()) {
    if (auto* collider = circle->object().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  }
  isEnabled = false;
}

void UIScreenJoystick::Hide() {
  // Sets the touch id to kNoTouch, so drags of a finger still on the glass no longer match, and no
  // axis stays deflected behind a hidden joystick.
  OnButtonPress(nullptr, false);
  UIVirtualJoystick::Hide();
}

void UIScreenJoystick::OnButtonPress(engine::Object* /*object*/, bool pressed) {
  currentTouchId = pressed ? engine::UICamera::currentTouchID() : kNoTouch;
  isPressed = pressed;
  auto* knob = draggable.Get();
  // The alpha tweens belong to this component, so they end with it; their setter may use `this`.
  auto fadeTo = [this](float alpha) {
    engine::Tween::Float(
        *this, [this] { return currentAlpha; }, [this](float v) { UpdatePanelAlpha(v); }, alpha, fadeTime);
  };
  if (pressed) {
    if (knob == nullptr) return;
    // The centre is where the knob rests, not where it happens to be: pressed again while it still
    // glides back, the knob would otherwise measure every offset from a point beside the centre.
    const engine::Transform* parent = knob->transform().parent();
    // The parent's local origin is the point the release tween glides to. A knob without a parent
    // rests at the world origin.
    const engine::Vec3 rest = parent != nullptr ? parent->TransformPoint({0, 0, 0}) : engine::Vec3{};
    if (const auto* camera = engine::UICamera::current()) {
      const engine::Vec3 screen = camera->WorldToScreenPoint(rest);
      screenCenter = {screen.x, screen.y};
    }
    // Both kills come before the new fade, since this one would end it too. The second stops a
    // glide home that would otherwise pull the knob away from the finger.
    engine::Tween::KillAll(*this);
    engine::Tween::KillAll(knob->transform());
    fadeTo(1);
    // Places the knob under the finger at once, so a press away from the centre moves the axes
    // before any drag arrives.
    UpdateDraggable();
  } else {
    if (knob != nullptr) {
      engine::Tween::To(knob->transform(), engine::Prop::LocalPosition, engine::Vec3{}, draggableReturnTime);
    }
    // Ends the fade toward 1 if it is still running. The glide started above is bound to the
    // knob's transform, not to this component, and goes on.
    engine::Tween::KillAll(*this);
    fadeTo(normalStateAlpha);
    horizontal = 0;
    vertical = 0;
  }
}

void UIScreenJoystick::OnButtonDrag(engine::Object* /*object*/, engine::Vec2 /*delta*/) {
  // Drags by a finger other than the one recorded at the press are dropped.
  if (currentTouchId == engine::UICamera::currentTouchID()) UpdateDraggable();
}

void UIScreenJoystick::UpdateDraggable() {
  const engine::UITouch* touch = engine::UICamera::currentTouch();
  if (touch == nullptr) touch = engine::UICamera::GetTouch(currentTouchId);
  auto* knob = draggable.Get();
  if (touch == nullptr || knob == nullptr) return;
  engine::Vec2 offset = touch->position - screenCenter;
  const int screenHeight = engine::UIRoot::screenHeight();
  if (const auto* root = uiRoot.Get(); root != nullptr && screenHeight > 0) {
    // The touch is measured in screen pixels, the radius in UI units. With an active height of 720
    // on a screen 1440 pixels high, 100 pixels become 50 units.
    offset = offset * (static_cast<float>(root->activeHeight()) / static_cast<float>(screenHeight));
  }
  distance = offset.Length();
  if (maxRadius <= 0) {
    // A knob as wide as its circle cannot move, and the axes would divide by zero.
    horizontal = vertical = 0;
    knob->transform().SetLocalPosition({0, 0, 0});
    return;
  }
  // Scaling the whole vector keeps its direction. With a radius of 50, an offset of (60, 80) has
  // length 100, shrinks to (30, 40) and gives the axes 0.6 and 0.8.
  if (distance > maxRadius) offset = offset * (maxRadius / distance);
  horizontal = offset.x / maxRadius;
  vertical = offset.y / maxRadius;
  knob->transform().SetLocalPosition({offset.x, offset.y, 0});
}

}  // namespace Common::Interface
