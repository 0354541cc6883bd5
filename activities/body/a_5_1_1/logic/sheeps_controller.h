/*
 * Gathers the six sheep so that the buttons can reach them through one component. The scene
 * builder fills the handles; the number buttons then work on singer and listener pairs, and the
 * play button walks the whole choir through All. Nothing here records who is singing: that state
 * lives in each sheep.
 */
#pragma once
// The choir: at each of the three places on stage a singing sheep and a listening one, exactly one
// of the two in view.

#include <array>
#include <string_view>

#include "activities/body/a_5_1_1/logic/simple_sheep_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_5_1_1::Logic {

class SheepsController : public engine::Cloneable<SheepsController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_1.Logic.SheepsController";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<SimpleSheepController> middleSheep;
  engine::Handle<SimpleSheepController> middleSheepIdle;
  engine::Handle<SimpleSheepController> leftSheep;
  engine::Handle<SimpleSheepController> leftSheepIdle;
  engine::Handle<SimpleSheepController> rightSheep;
  engine::Handle<SimpleSheepController> rightSheepIdle;

  // Each call looks its handle up afresh and may return null, so callers test the result before
  // use.
  SimpleSheepController* MiddleSheep() const { return middleSheep.Get(); }
  SimpleSheepController* MiddleSheepIdle() const { return middleSheepIdle.Get(); }
  SimpleSheepController* LeftSheep() const { return leftSheep.Get(); }
  SimpleSheepController* LeftSheepIdle() const { return leftSheepIdle.Get(); }
  SimpleSheepController* RightSheep() const { return rightSheep.Get(); }
  SimpleSheepController* RightSheepIdle() const { return rightSheepIdle.Get(); }
  // All six, singers and listeners.
  std::array<SimpleSheepController*, 6> All() const {
    // The size is fixed at six: an unset handle leaves a null entry in its slot, which loops over
    // the array must skip.
    return {MiddleSheep(), MiddleSheepIdle(), LeftSheep(), LeftSheepIdle(), RightSheep(), RightSheepIdle()};
  }

  // Lists all six handles; one added to the class belongs here too.
  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(middleSheep);
    visitor(middleSheepIdle);
    visitor(leftSheep);
    visitor(leftSheepIdle);
    visitor(rightSheep);
    visitor(rightSheepIdle);
  }
};

}  // namespace a_5_1_1::Logic
