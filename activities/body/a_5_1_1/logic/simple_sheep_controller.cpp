/*
 * Moves one sheep in and out of view and governs the speed of its dance. Awake records the two
 * positions that Show and Hide switch between, so it must run before Start, which may call Hide.
 */
#include "activities/body/a_5_1_1/logic/simple_sheep_controller.h"

#include "engine/scene/object.h"

namespace a_5_1_1::Logic {

void SimpleSheepController::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(sheepAnimator); }

void SimpleSheepController::Awake() {
  // Local, so a change of screen shape after creation still finds the place.
  initPosition = transform().localPosition();
  // A sheep placed at y -150 waits at y 4850.
  outPosition = initPosition + engine::Vec3{0, kOutHeight, 0};
}

void SimpleSheepController::Start() {
  if (!startsVisible) Hide();
  if (!animateIdle) {
    if (auto* animator = sheepAnimator.Get()) animator->SetEnabled(false);
  }
}

void SimpleSheepController::Show() {
  transform().SetLocalPosition(initPosition);
  isActive = true;
}

void SimpleSheepController::Hide() {
  // The object is moved, not deactivated, and its animator is left as it was, so the dance need
  // not be started again by Show.
  transform().SetLocalPosition(outPosition);
  isActive = false;
}

void SimpleSheepController::ControlAnimator(bool enable) {
  engine::Animator* animator = sheepAnimator.Get();
  if (animator == nullptr) return;
  if (!animateIdle) {
    animator->SetEnabled(false);
    return;
  }
  animator->SetEnabled(enable);
  // The speed returns to 1 even when the animator is being switched off.
  animator->speed = 1;
}

void SimpleSheepController::SetAnimationSpeed(float speed, float time) {
  engine::Animator* animator = sheepAnimator.Get();
  if (animator == nullptr) return;
  // An older tween would go on writing the same speed and undo the new value, even one set at
  // once.
  speedTween.Kill();
  if (time <= 0) {
    animator->speed = speed;
    return;
  }
  // Out-quadratic, every tween's default.
  speedTween = engine::Tween::To(*animator, engine::Prop::Speed, speed, time);
}

}  // namespace a_5_1_1::Logic
