#pragma once
// The world service that evaluates every clip animation and animator once a frame, after the
// frame's timed steps and tweens and before late work, so LateUpdate sees the animated pose.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class World;

// How an animation measures its frame.
enum class AnimationUpdateMode {
  Normal,        // scaled time: a time scale of 0 freezes it
  UnscaledTime,  // real time: it runs on while the game is paused
};

// The base of components the animation service drives.
class AnimationDriver : public Behaviour {
 public:
  AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;

 protected:
  AnimationDriver() = default;
  // A copy joins the service on its own enable.
  AnimationDriver(const AnimationDriver& o) : Behaviour(o), updateMode(o.updateMode) {}

  // Joins the service; Evaluate then runs every frame while the component is active and enabled.
  void Register();
  // This frame's step in seconds under `updateMode`.
  float FrameDelta() const;

 private:
  friend class AnimationSystem;
  virtual void Evaluate() = 0;
  bool registered_ = false;
};

class AnimationSystem {
 public:
  // Runs in Phase::Tweens at this order, after the tweens of lower orders.
  static constexpr int kHookOrder = 100;

  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void Add(AnimationDriver& driver);

 private:
  void Tick();

  World& world_;
  int hook_ = 0;
  std::vector<Handle<AnimationDriver>> drivers_;
};

}  // namespace engine
