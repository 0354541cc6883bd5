/*
 * Moves the hunter between two corners without end: the callback of each run starts the run the
 * other way, through RunTo. HunterAnim begins the cycle and the walk pictures.
 */
#include "activities/puzzles/a_4_1_2/logic/butterfly_hunter.h"

#include "engine/tween/tween.h"

namespace a_4_1_2::Logic {

void ButterflyHunter::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepTransform);
  visitor(leftCorner);
  visitor(rightCorner);
  visitor(huntingAnimation);
}

void ButterflyHunter::HunterAnim() {
  HunterRunLeft();
  if (auto* animation = huntingAnimation.Get()) animation->Play(true, true);
}

void ButterflyHunter::HunterRunLeft() { RunTo(leftCorner.Get(), -1, true); }

void ButterflyHunter::HunterRunRight() { RunTo(rightCorner.Get(), 1, false); }

void ButterflyHunter::RunTo(const engine::Object* corner, float facing, bool thenRight) {
  // The mirror scale goes on the sheep node, not on the hunter that is being moved.
  if (auto* sheep = sheepTransform.Get()) sheep->transform().SetLocalScale({facing, 1, 1});
  // Without a corner no tween starts, so the chain stops here.
  if (corner == nullptr) return;
  const engine::Handle<ButterflyHunter> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, corner->transform().localPosition(), kRunTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self, thenRight] {
        auto* hunter = self.Get();
        if (hunter == nullptr) return;
        if (thenRight) {
          hunter->HunterRunRight();
        } else {
          hunter->HunterRunLeft();
        }
      });
}

}  // namespace a_4_1_2::Logic
