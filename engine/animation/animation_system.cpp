/*
 * Evaluates registered animation drivers once per tick, from a hook in the tween phase. Register
 * lists a component at most once; the list holds handles, so a destroyed driver reads as null and
 * is dropped after the loop.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

void AnimationDriver::Register() {
  if (registered_) return;
  registered_ = true;
  world().Service<AnimationSystem>().Add(*this);
}

float AnimationDriver::FrameDelta() const {
  const Clock& clock = world().clock();
  return updateMode == AnimationUpdateMode::UnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
}

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::Tweens, kHookOrder, [this] { Tick(); });
}

// The hook's lambda captures `this`, so it must not outlive the service.
AnimationSystem::~AnimationSystem() { world_.RemoveHook(hook_); }

void AnimationSystem::Add(AnimationDriver& driver) { drivers_.emplace_back(&driver); }

void AnimationSystem::Tick() {
  // Drivers that join during the tick (a clip event that builds a template) start next frame.
  const std::size_t count = drivers_.size();
  bool gone = false;
  // Walks by index because Evaluate may add drivers and so reallocate the list.
  for (std::size_t i = 0; i < count; ++i) {
    AnimationDriver* d = drivers_[i].Get();
    if (d == nullptr) {
      gone = true;
      continue;
    }
    if (d->isActiveAndEnabled()) d->Evaluate();
  }
  if (gone) std::erase_if(drivers_, [](const Handle<AnimationDriver>& h) { return h.IsNone(); });
}

}  // namespace engine
