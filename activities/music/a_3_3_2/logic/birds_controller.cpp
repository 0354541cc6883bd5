/*
 * Keeps the list of birds found among its children and pulses their scale on demand. Blink and
 * StopBlink walk that list, which Awake fills, and hand each living bird to StartBlinking or
 * StopBlinking. These two share blinks_, which pairs an object with its running tween so that the
 * pulse can be ended by itself.
 */
#include "activities/music/a_3_3_2/logic/birds_controller.h"

#include <vector>

#include "activities/music/a_3_3_2/logic/bird.h"
#include "engine/tween/tween.h"

namespace a_3_3_2::Logic {

void BirdsController::Awake() {
  birdList.clear();
  for (auto* bird : object().GetComponentsInChildren<Bird>(false)) birdList.emplace_back(bird);
}

void BirdsController::Blink() {
  for (const auto& handle : birdList) {
    if (auto* bird = handle.Get()) StartBlinking(bird->object(), -1);
  }
}

void BirdsController::StopBlink() {
  for (const auto& handle : birdList) {
    if (auto* bird = handle.Get()) StopBlinking(bird->object(), true);
  }
}

void BirdsController::StartBlinking(engine::Object& target, int loops) {
  // Ends an earlier pulse first, so that an object has at most one entry in blinks_ and no two
  // tweens work on its scale.
  StopBlinking(target, false);
  blinks_.emplace_back(
      engine::Handle<engine::Object>(&target),
      engine::Tween::To(target, engine::Prop::LocalScale, engine::Vec3{scaleSize, scaleSize, 1}, kBlinkTime)
          .Ease(engine::Ease::OutQuad)
          .Loops(loops, engine::LoopType::Yoyo));
}

void BirdsController::StopBlinking(engine::Object& target, bool resetTransform) {
  std::erase_if(blinks_, [&target](auto& blink) {
    if (blink.first.Get() != &target) return false;
    blink.second.Kill();
    return true;
  });
  // The pulse may be cut halfway, at 1.03 for instance, so full size is set by hand.
  if (resetTransform) target.transform().SetLocalScale({1, 1, 1});
}

}  // namespace a_3_3_2::Logic
