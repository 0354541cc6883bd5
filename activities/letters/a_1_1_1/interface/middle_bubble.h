#pragma once
// A decorative bubble that drifts and turns a little about its rest pose, for ever.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_1_1_1::Logic {
class Activity_1_1_1;
}

namespace a_1_1_1::Interface {

// The drift every bubble shares: from its rest pose, endless linear moves to random offsets within
// movementThreshold at 18 units a second, and turns within rotationThreshold at 0.05 degrees a second.
class BubbleDrift {
 public:
  static constexpr float kMoveSpeed = 18;
  static constexpr float kTurnSpeed = 0.05f;
};

class MiddleBubble : public engine::Cloneable<MiddleBubble, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_1.Interface.MiddleBubble";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  float movementThreshold = 20;
  float rotationThreshold = 8;

  engine::Handle<Logic::Activity_1_1_1> activity;

  int Id() const { return id; }
  void SetId(int value) { id = value; }
  engine::Vec3 InitPosition() const { return initPosition; }

  // Every tween on it killed, the present pose taken as the rest pose, and the drift started.
  void Init();
  void AnimateBubbleRotation();
  void AnimateBubblePosition();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Vec3 initPosition;
  float initRotation = 0;
  int id = 0;
};

}  // namespace a_1_1_1::Interface
