#pragma once
// One sheep of the choir: in view at its place or far above it, with an animator whose speed slows
// the sheep's dance to a stop and back.

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace a_5_1_1::Logic {

class SimpleSheepController : public engine::Cloneable<SimpleSheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_1.Logic.SimpleSheepController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kOutHeight = 5000;

  // Scene values.
  bool startsVisible = true;
  engine::Handle<engine::Animator> sheepAnimator;
  bool animateIdle = true;

  bool IsActive() const { return isActive; }

  // To its place, in view; or 5000 units above it.
  void Show();
  void Hide();
  // Without animateIdle the animator stays off; else it is switched on or off at speed 1.
  void ControlAnimator(bool enable);
  // The animator's speed to `speed` in `time` seconds (out-quadratic; 0 sets it at once).
  void SetAnimationSpeed(float speed, float time);
  void KillSpeedTween() { speedTween.Kill(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool isActive = true;
  engine::Vec3 initPosition;
  engine::Vec3 outPosition;
  engine::TweenRef speedTween;
};

}  // namespace a_5_1_1::Logic
