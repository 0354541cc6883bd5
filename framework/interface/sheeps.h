#pragma once
// A row of small sheep that hop for joy after a right answer: each waits its own short, random moment,
// then bobs up and down in place and ends where it began.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace Common::Interface {

// One jumping sheep, on the object that moves.
class SheepController : public engine::Cloneable<SheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.SheepController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMinWait = 0.1f;
  static constexpr float kMaxWait = 0.5f;
  static constexpr float kHopHeight = 10;
  static constexpr float kHopTime = 0.1f;  // one way

  // `times` one-way moves (a hop is two) after a random wait in [0.1, 0.5] s.
  void Jump(int times);

 private:
  engine::Routine WaitRandom(int times);
};

// The flock: every sheep of `sheepList` jumps at once, each from its own random moment.
class Sheeps : public engine::Cloneable<Sheeps, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.Sheeps";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  std::vector<engine::Handle<SheepController>> sheepList;

  // With 20, each sheep hops ten times in 2 s.
  void LaunchSheeps(int times);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(sheepList); }
};

}  // namespace Common::Interface
