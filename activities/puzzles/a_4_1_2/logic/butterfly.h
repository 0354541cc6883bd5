#pragma once
// The butterfly's flight after a right answer: the wings flap, it rises 800 units swaying, then after
// a pause it is back in its place with the next pair of patterns.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace a_4_1_2::Logic {

class Activity_4_1_2;
class Wing;

class Butterfly : public engine::Cloneable<Butterfly, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_2.Logic.Butterfly";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kRise = 800;
  static constexpr float kFlightTime = 3;
  static constexpr float kTurnAngle = 45;
  static constexpr float kFirstTurnTime = 0.5f;
  static constexpr float kSwayTime = 1;
  static constexpr float kNextButterflyTime = 1.5f;

  // Scene values.
  engine::Handle<Wing> leftWing;
  engine::Handle<Wing> rightWing;
  engine::Handle<Activity_4_1_2> activity;

  bool Flying() const { return flying; }

  void Fly();
  void MoveButterfly();
  void RotateButterfly();
  void ContinueRotateButterfly();
  void FinishButterflyAnim();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Routine WaitForNextButterfly();

  bool flying = false;
};

}  // namespace a_4_1_2::Logic
