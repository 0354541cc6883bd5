/*
 * Eases a target's local scale between its own value and a multiple of it as press messages
 * arrive. OnPress makes sure the base scale is recorded, AnimateTo sets both ends, and Update
 * moves between them on unscaled time. OnDisable ends the animation and restores the base.
 */
#include "engine/ui/ui_button_scale.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

const MessageTable& UIButtonScale::Messages() const {
  static const MessageTable table =
      MessageTable::For<UIButtonScale>(Behaviour::Messages(), {{"OnPress", &UIButtonScale::OnPress}});
  return table;
}

void UIButtonScale::VisitReferences(ReferenceVisitor& visitor) { visitor(tweenTarget); }

Object* UIButtonScale::Target() { return tweenTarget ? tweenTarget.Get() : &object(); }

void UIButtonScale::Start() {
  // The base is read once; a second reading could come mid-animation and take a grown scale for
  // it.
  if (started_) return;
  started_ = true;
  if (Object* target = Target()) baseScale_ = target->transform().localScale();
}

void UIButtonScale::OnPress(bool down) {
  if (!isActiveAndEnabled()) return;
  Start();  // a press may come before the first frame's start
  isPressed_ = down;
  AnimateTo(down ? Vec3::Scale(baseScale_, pressed) : baseScale_);
}

void UIButtonScale::AnimateTo(Vec3 scale) {
  Object* target = Target();
  if (target == nullptr) return;
  // Starts from the present scale, so a release halfway through the growth turns back without a
  // jump.
  from_ = target->transform().localScale();
  to_ = scale;
  elapsed_ = 0;
  animating_ = true;
  // Without a duration, t is 1 and the scale lands within this call.
  if (duration <= 0) Update();
}

void UIButtonScale::Update() {
  if (!animating_) return;
  Object* target = Target();
  if (target == nullptr) {
    animating_ = false;
    return;
  }
  elapsed_ += world().clock().unscaledDeltaTime;
  const float t = duration > 0 ? Clamp01(elapsed_ / duration) : 1.f;
  target->transform().SetLocalScale(Lerp(from_, to_, t));
  if (t >= 1) animating_ = false;
}

void UIButtonScale::OnDisable() {
  // Switched off while grown, the button would otherwise stay grown.
  if (started_ && (isPressed_ || animating_)) {
    if (Object* target = Target()) target->transform().SetLocalScale(baseScale_);
  }
  isPressed_ = false;
  animating_ = false;
}

}  // namespace engine
