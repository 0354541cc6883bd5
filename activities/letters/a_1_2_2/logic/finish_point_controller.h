#pragma once
// The trigger behind the door: whatever enters stops the steering; the sheep is then led out to
// endPoint in `time` seconds and the round ends.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_1_2_2::Logic {

class GameLogic;
class SheepController;

class FinishPointController : public engine::Cloneable<FinishPointController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Logic.FinishPointController";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  float time = 2;
  engine::Handle<engine::Object> endPoint;
  engine::Handle<SheepController> sheepController;
  engine::Handle<GameLogic> gameLogic;

  void OnTriggerEnter2D(engine::Collider2D* other);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_1_2_2::Logic
