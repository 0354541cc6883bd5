/*
 * Brings the sheep from initPoint to this object's position and then hands control to the player.
 * FirstEntry places it, waits, switches steering off and calls MoveToInit, which runs the tween;
 * the tween's completion restores steering and closes the entrance.
 */
#include "activities/letters/a_1_2_2/logic/start_point_controller.h"

#include "activities/letters/a_1_2_2/logic/sheep_controller.h"
#include "engine/tween/tween.h"

namespace a_1_2_2::Logic {

void StartPointController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepController);
  visitor(initCollider);
  visitor(initPoint);
}

void StartPointController::Start() { StartCoroutine(FirstEntry()); }

engine::Routine StartPointController::FirstEntry() {
  auto* sheep = sheepController.Get();
  auto* from = initPoint.Get();
  if (sheep == nullptr || from == nullptr) co_return;
  sheep->object().transform().SetPosition(from->transform().position());
  co_await engine::WaitSeconds(kFirstDelay);
  // The sheep may have been destroyed during the wait, so the handle is resolved again.
  sheep = sheepController.Get();
  if (sheep == nullptr) co_return;
  sheep->SetCanMove(false);
  // Any non-zero value makes SheepController::Update play the steps; the tween alone does the
  // moving.
  sheep->SetHorizontal(-1);
  // The animator's sign is reversed, so -1 is what it also gets when the player steers right.
  if (auto* animator = sheep->SheepAnimator()) animator->SetFloat("Horizontal", -1);
  MoveToInit();
}

// Steering must already be off when this is called, as only the completion callback touches
// canMove, setting it to true.
void StartPointController::MoveToInit() {
  auto* sheep = sheepController.Get();
  auto* from = initPoint.Get();
  if (sheep == nullptr || from == nullptr) return;
  engine::Transform& walker = sheep->object().transform();
  // An earlier tween on the sheep would pull against the new one.
  engine::Tween::KillAll(walker);
  walker.SetPosition(from->transform().position());
  // The barrier stands across the path and would block the sheep; it comes back on arrival, so the
  // player cannot leave through the entrance.
  if (auto* barrier = initCollider.Get()) barrier->SetEnabled(false);
  const engine::Handle<StartPointController> self(this);
  engine::Tween::To(walker, engine::Prop::Position, object().transform().position(), time).OnComplete([self] {
    auto* start = self.Get();
    if (start == nullptr) return;
    if (auto* arrived = start->sheepController.Get()) {
      arrived->SetCanMove(true);
      arrived->SetHorizontal(0);
      if (auto* animator = arrived->SheepAnimator()) animator->SetFloat("Horizontal", 0);
    }
    if (auto* barrier = start->initCollider.Get()) barrier->SetEnabled(true);
  });
}

}  // namespace a_1_2_2::Logic
