/*
 * Plays one flight as a chain: Fly starts the flaps, the rise and the turn together, the end of
 * the rise stops them, and after a pause the coroutine moves the butterfly home and asks the
 * activity for the next wings. The `flying` flag covers the whole chain, pause included. Tween
 * callbacks keep a handle and look it up again, so a butterfly destroyed in mid-flight is not
 * touched.
 */
#include "activities/puzzles/a_4_1_2/logic/butterfly.h"

#include "activities/puzzles/a_4_1_2/logic/activity_4_1_2.h"
#include "activities/puzzles/a_4_1_2/logic/wing.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace a_4_1_2::Logic {

void Butterfly::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(leftWing);
  visitor(rightWing);
  visitor(activity);
}

void Butterfly::Fly() {
  flying = true;
  if (auto* wing = leftWing.Get()) wing->MoveWing();
  if (auto* wing = rightWing.Get()) wing->MoveWing();
  MoveButterfly();
  RotateButterfly();
}

void Butterfly::MoveButterfly() {
  engine::Vec3 target = transform().localPosition();
  target.y += kRise;
  target.z = 0;
  const engine::Handle<Butterfly> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, target, kFlightTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* butterfly = self.Get()) butterfly->FinishButterflyAnim();
      });
}

void Butterfly::RotateButterfly() {
  const engine::Handle<Butterfly> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalRotation, engine::Vec3{0, 0, kTurnAngle}, kFirstTurnTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* butterfly = self.Get()) butterfly->ContinueRotateButterfly();
      });
}

void Butterfly::ContinueRotateButterfly() {
  // The first turn ends at 45 degrees, so the yoyo swings between 45 and -45, one second each way,
  // with no end of its own.
  engine::Tween::To(transform(), engine::Prop::LocalRotation, engine::Vec3{0, 0, -kTurnAngle}, kSwayTime)
      .Ease(engine::Ease::OutQuad)
      .Loops(-1, engine::LoopType::Yoyo);
}

void Butterfly::FinishButterflyAnim() {
  // Ends the endless sway, which would go on turning the butterfly once it is home. The flaps run
  // on the wings' own nodes and need StopWing.
  engine::Tween::KillAll(transform());
  if (auto* wing = leftWing.Get()) wing->StopWing();
  if (auto* wing = rightWing.Get()) wing->StopWing();
  StartCoroutine("WaitForNextButterfly", WaitForNextButterfly());
}

engine::Routine Butterfly::WaitForNextButterfly() {
  co_await engine::WaitSeconds(kNextButterflyTime);
  engine::Vec3 home = transform().localPosition();
  // Takes off what the rise added instead of storing a start: 70 goes to 870 and back to 70,
  // provided the rise ran once in full.
  home.y -= kRise;
  home.z = 0;
  transform().SetLocalPosition(home);
  transform().SetLocalEulerAngles({0, 0, 0});
  flying = false;
  if (auto* owner = activity.Get()) {
    owner->SelectWings();
    owner->EnableValidateButton();
  }
  if (auto* wing = rightWing.Get()) wing->ChangeColliderState(true);
}

}  // namespace a_4_1_2::Logic
