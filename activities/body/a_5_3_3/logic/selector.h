#pragma once
// One position of the speed dial: a tap clicks, and turns the arrow to this position, whose speed
// is taken once the turn has ended.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_5_3_3::Logic {

class Activity_5_3_3;
class Collision;

// On an object with a 2D collider. Positions lie 60 degrees apart, 1 to 3 clockwise.
class Selector : public engine::Cloneable<Selector, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_3_3.Logic.Selector";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kTurnTime = 0.5f;

  // Scene values.
  int id = 1;
  engine::Handle<Activity_5_3_3> activity;
  engine::Handle<engine::Object> arrowTransform;
  engine::Handle<Collision> collision;

  void OnClick();
  void RotateArrow();
  void SetActivityVelocity();
  // The arrow's turn from `from` to `to`, in degrees: positive turns it anticlockwise.
  static float Delta(int to, int from);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_5_3_3::Logic
