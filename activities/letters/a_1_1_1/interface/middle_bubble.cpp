/*
 * Keeps a decorative bubble moving with two independent tween chains, one for turning and one for
 * position. Init fixes the rest pose and starts both; each chain then restarts itself on
 * completion with a new random target.
 */
#include "activities/letters/a_1_1_1/interface/middle_bubble.h"

#include "activities/letters/a_1_1_1/logic/activity_1_1_1.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_1_1_1::Interface {

void MiddleBubble::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(activity); }

void MiddleBubble::Init() {
  // Without this, a second Init would leave the earlier chains running beside the new ones.
  engine::Tween::KillAll(transform());
  initPosition = transform().localPosition();
  initRotation = transform().localEulerAngles().z;
  AnimateBubbleRotation();
  AnimateBubblePosition();
}

void MiddleBubble::AnimateBubbleRotation() {
  // No range, no turn: a move of nothing would end at once and start again without end.
  if (rotationThreshold <= 0) return;
  // Measured from the rest angle, so however many turns are made, the bubble never strays more
  // than rotationThreshold from it.
  const float angle = initRotation + engine::random::Range(-rotationThreshold, rotationThreshold);
  const engine::Handle<MiddleBubble> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalRotationZ, angle, BubbleDrift::kTurnSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* bubble = self.Get()) bubble->AnimateBubbleRotation();
      });
}

void MiddleBubble::AnimateBubblePosition() {
  if (movementThreshold <= 0) return;
  // Both axes are drawn separately, so the targets fill a square: threshold 20 gives one 40 units
  // wide centred on the rest position.
  const engine::Vec3 to{initPosition.x + engine::random::Range(-movementThreshold, movementThreshold),
                        initPosition.y + engine::random::Range(-movementThreshold, movementThreshold), 0};
  const engine::Handle<MiddleBubble> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, to, BubbleDrift::kMoveSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* bubble = self.Get()) bubble->AnimateBubblePosition();
      });
}

}  // namespace a_1_1_1::Interface
