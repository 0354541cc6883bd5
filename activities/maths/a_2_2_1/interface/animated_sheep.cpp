#include "activities/maths/a_2_2_1/interface/animated_sheep.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_camera.h"

namespace a_2_2_1::Interface {

namespace {

// The sheep walks in the units of the UI, 1080 to the screen's height: a tenth of that is the one
// unit a second her smoothing allows, and a step of that unit makes a "Speed" of 100.
constexpr float kUnit = 108;

}  // namespace

void AnimatedSheep::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepSprite);
  visitor(animator);
}

void AnimatedSheep::Awake() {
  inertia = Inertia(transform().localPosition().x, kSmoothing);
  inertia.speed = kUnit;
  inertia.useSpeed = true;
  animator = object().GetComponent<engine::Animator>();
}

void AnimatedSheep::Update() {
  engine::Animator* own = animator.Get();
  if (!followInteraction || !followCursor) {
    if (own != nullptr) own->SetFloat(kSpeed, 0);
    return;
  }
  // Where the finger was, in the sheep's own parent's units.
  const engine::Transform* parent = transform().parent();
  const engine::Vec3 touch = engine::UICamera::lastWorldPosition();
  const float x = parent != nullptr ? parent->InverseTransformPoint(touch).x : touch.x;
  inertia.target = x;
  inertia.Update();
  engine::Vec3 at = transform().localPosition();
  if (own != nullptr) own->SetFloat(kSpeed, std::fabs(at.x - inertia.value) / kUnit * kSpeedFactor);
  at.x = inertia.value;
  transform().SetLocalPosition(at);
  if (inertia.value != x) {
    if (auto* sprite = sheepSprite.Get()) {
      engine::Vec3 scale = sprite->transform().localScale();
      scale.x = x > inertia.value ? -1.f : 1.f;
      sprite->transform().SetLocalScale(scale);
    }
  }
}

engine::Routine AnimatedSheep::WaitThen(float time, Callback callback) {
  co_await engine::WaitSeconds(time);
  if (callback) callback();
}

void AnimatedSheep::Animate(std::string_view parameter, float time, Callback callback) {
  if (auto* own = animator.Get()) own->SetBool(parameter, true);
  StartCoroutine(WaitThen(time, std::move(callback)));
}

void AnimatedSheep::DoHappyAnimation(float time, Callback callback) {
  Animate(kHappy, time, std::move(callback));
}

void AnimatedSheep::DoSadAnimation(float time, Callback callback) {
  Animate(kSad, time, std::move(callback));
}

void AnimatedSheep::StopAnimations() {
  if (auto* own = animator.Get()) {
    own->SetBool(kHappy, false);
    own->SetBool(kSad, false);
  }
}

}  // namespace a_2_2_1::Interface
