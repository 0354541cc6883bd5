/*
 * Ends a round: the sheep's entry switches its steering off and starts a tween to endPoint, whose
 * completion calls GameLogic::ResetGame() for the next round or the way back to the menus.
 */
#include "activities/letters/a_1_2_2/logic/finish_point_controller.h"

#include "activities/letters/a_1_2_2/logic/game_logic.h"
#include "activities/letters/a_1_2_2/logic/sheep_controller.h"
#include "engine/tween/tween.h"

namespace a_1_2_2::Logic {

void FinishPointController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(endPoint);
  visitor(sheepController);
  visitor(gameLogic);
}

const engine::MessageTable& FinishPointController::Messages() const {
  static const auto table = engine::MessageTable::For<FinishPointController>(
      Behaviour::Messages(), {{"OnTriggerEnter2D", &FinishPointController::OnTriggerEnter2D}});
  return table;
}

void FinishPointController::OnTriggerEnter2D(engine::Collider2D* other) {
  auto* sheep = sheepController.Get();
  if (sheep == nullptr) return;
  sheep->SetCanMove(false);
  if (other == nullptr || other->object().name() != "sheep") return;
  // -1 with 0 makes StateFor() choose kWalkRight, and writing Vertical too clears what the
  // steering last left there.
  if (auto* animator = sheep->SheepAnimator()) {
    animator->SetFloat("Horizontal", -1);
    animator->SetFloat("Vertical", 0);
  }
  const auto* end = endPoint.Get();
  // Without an endPoint no tween starts, so ResetGame() is not called from here.
  if (end == nullptr) return;
  const engine::Handle<FinishPointController> self(this);
  engine::Tween::To(sheep->object().transform(), engine::Prop::Position, end->transform().position(), time)
      .OnComplete([self] {
        if (auto* finish = self.Get()) {
          if (auto* logic = finish->gameLogic.Get()) logic->ResetGame();
        }
      });
}

}  // namespace a_1_2_2::Logic
