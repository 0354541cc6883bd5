#pragma once
// A picture of a sound board cell that wobbles gently while it is shown: its target drifts to a
// random point within `radius` of its rest, again and again.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_3_1_3::Logic {

// A picture switched off stops at once where it is; shown again, it starts a new drift from there.
class CellIcon : public engine::Cloneable<CellIcon, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_3.Logic.CellIcon";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMoveTime = 0.5f;
  static constexpr float kMaxDelay = 0.1f;

  // Scene values.
  float radius = 10;
  engine::Handle<engine::Object> target;  // the object whose transform wobbles

  // A drift to a new random point after a random short delay; at its end, the next one.
  void CalculateNext();

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(target); }

 protected:
  void OnEnable() override { CalculateNext(); }
  void OnDisable() override;
};

}  // namespace a_3_1_3::Logic
