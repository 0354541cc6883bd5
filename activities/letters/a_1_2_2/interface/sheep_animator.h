#pragma once
// The steered sheep's animator: two float parameters, "Horizontal" and "Vertical", choose which of its
// frame animations plays: standing, or walking left, right, up or down. "Horizontal" is the mirror of
// the way the sheep goes, as its steering writes it: below 0 it walks right, above 0 left.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/interface/sheep_animation_controller.h"

namespace a_1_2_2::Interface {

class SheepAnimator : public engine::Cloneable<SheepAnimator, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Interface.SheepAnimator";
  std::string_view TypeName() const override { return kTypeName; }

  // The frame animations' ids on the sheep's SheepAnimationController.
  enum State { kStand = 0, kWalkLeft = 1, kWalkRight = 2, kWalkUp = 3, kWalkDown = 4 };

  // Scene value: the sheep's animations; on the same object when not set.
  engine::Handle<Common::Logic::SheepAnimationController> animations;

  // "Horizontal" or "Vertical"; any other name is ignored.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  State Current() const { return current; }
  // The state the two parameters ask for: the larger deflection wins, a tie goes to the sides.
  static State StateFor(float horizontal, float vertical);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(animations); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Apply(bool force);

  float horizontal = 0;
  float vertical = 0;
  State current = kStand;
};

}  // namespace a_1_2_2::Interface
