/*
 * Starts one coroutine per sheep, whose random wait keeps the flock from hopping in step.
 */
#include "framework/interface/sheeps.h"

#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Common::Interface {

void SheepController::Jump(int times) { StartCoroutine("WaitRandom", WaitRandom(times)); }

engine::Routine SheepController::WaitRandom(int times) {
  co_await engine::WaitSeconds(engine::random::Range(kMinWait, kMaxWait));
  // The position is read after the wait, so the hop starts from wherever the sheep then stands. An
  // even count brings it back; 3 would end 10 units higher.
  engine::Vec3 up = transform().localPosition();
  up.y += kHopHeight;
  engine::Tween::To(transform(), engine::Prop::LocalPosition, up, kHopTime)
      .Ease(engine::Ease::Linear)
      .Loops(times, engine::LoopType::Yoyo);
}

void Sheeps::LaunchSheeps(int times) {
  for (const auto& handle : sheepList) {
    if (SheepController* sheep = handle.Get()) sheep->Jump(times);
  }
}

}  // namespace Common::Interface
