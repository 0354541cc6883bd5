#pragma once
// Rundela at the foot of the chains: she walks sideways after the child's finger, smoothed by an
// inertia, and stands still, happy or sad, after a check.

#include <functional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/numeric/inertia.h"

namespace a_2_2_1::Interface {

// On the object that carries the animator (parameters "Speed", "Happy" and "Sad"); the sprite is the
// picture it turns to face where it walks.
class AnimatedSheep : public engine::Cloneable<AnimatedSheep, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Interface.AnimatedSheep";
  std::string_view TypeName() const override { return kTypeName; }

  using Callback = std::function<void()>;

  static constexpr std::string_view kSpeed = "Speed";
  static constexpr std::string_view kHappy = "Happy";
  static constexpr std::string_view kSad = "Sad";
  static constexpr float kSmoothing = 0.1f;
  static constexpr float kSpeedFactor = 100;

  // Scene values.
  engine::Handle<engine::UISprite> sheepSprite;
  bool followCursor = true;

  bool FollowInteraction() const { return followInteraction; }
  void SetFollowInteraction(bool value) { followInteraction = value; }
  const engine::Animator* GetAnimator() const { return animator.Get(); }

  void DoHappyAnimation(float time, Callback callback);
  void DoSadAnimation(float time, Callback callback);
  void StopAnimations();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Animate(std::string_view parameter, float time, Callback callback);
  engine::Routine WaitThen(float time, Callback callback);

  engine::Handle<engine::Animator> animator;
  bool followInteraction = false;
  Inertia inertia;
};

}  // namespace a_2_2_1::Interface
