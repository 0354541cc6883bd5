#pragma once
// Where the sheep comes into the labyrinth: it is put outside, at initPoint, and walks in to this
// point in `time` seconds, the entrance's barrier switched off meanwhile; then it may be steered.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace a_1_2_2::Logic {

class SheepController;

class StartPointController : public engine::Cloneable<StartPointController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Logic.StartPointController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFirstDelay = 0.5f;

  // Scene values.
  float time = 2;
  engine::Handle<SheepController> sheepController;
  engine::Handle<engine::Collider2D> initCollider;
  engine::Handle<engine::Object> initPoint;

  void MoveToInit();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Routine FirstEntry();
};

}  // namespace a_1_2_2::Logic
