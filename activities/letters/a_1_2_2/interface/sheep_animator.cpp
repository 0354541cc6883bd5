/*
 * Turns the last written parameter pair into a State and, apart from the forced start, switches
 * the frame animation when that State changes.
 */
#include "activities/letters/a_1_2_2/interface/sheep_animator.h"

#include <cmath>

#include "engine/scene/object.h"

namespace a_1_2_2::Interface {

void SheepAnimator::Awake() {
  if (animations.Get() == nullptr)
    animations = object().GetComponent<Common::Logic::SheepAnimationController>();
}

// Forced, because current already equals kStand and an unforced Apply() would play nothing for a
// sheep at rest.
void SheepAnimator::Start() { Apply(true); }

SheepAnimator::State SheepAnimator::StateFor(float horizontal, float vertical) {
  if (horizontal == 0 && vertical == 0) return kStand;
  // -1 and 0.5 give kWalkRight, as 1 >= 0.5 and the value is negative; -0.5 and 1 fall through to
  // kWalkUp.
  if (std::fabs(horizontal) >= std::fabs(vertical)) return horizontal < 0 ? kWalkRight : kWalkLeft;
  return vertical > 0 ? kWalkUp : kWalkDown;
}

void SheepAnimator::SetFloat(std::string_view name, float value) {
  if (name == "Horizontal") {
    horizontal = value;
  } else if (name == "Vertical") {
    vertical = value;
  } else {
    return;
  }
  Apply(false);
}

float SheepAnimator::GetFloat(std::string_view name) const {
  if (name == "Horizontal") return horizontal;
  if (name == "Vertical") return vertical;
  return 0;
}

void SheepAnimator::Apply(bool force) {
  const State wanted = StateFor(horizontal, vertical);
  // Without this test a repeated write would stop and restart the running animation.
  if (wanted == current && !force) return;
  current = wanted;
  auto* controller = animations.Get();
  if (controller == nullptr) return;
  controller->Stop(false);
  controller->Play(current, true, true);
}

}  // namespace a_1_2_2::Interface
