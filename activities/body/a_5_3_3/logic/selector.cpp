/*
 * Handles a tap on one dial position in two stages: the click and the panel's flag change at once,
 * the velocity only when the arrow has arrived. The activity's velocity thus doubles as the record
 * of where the arrow last came to rest.
 */
#include "activities/body/a_5_3_3/logic/selector.h"

#include "activities/body/a_5_3_3/logic/activity_5_3_3.h"
#include "activities/body/a_5_3_3/logic/collision.h"
#include "engine/tween/tween.h"

namespace a_5_3_3::Logic {

const engine::MessageTable& Selector::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Selector>(Behaviour::Messages(), {{"OnClick", &Selector::OnClick}});
  return table;
}

void Selector::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(arrowTransform);
  visitor(collision);
}

float Selector::Delta(int to, int from) {
  // Position 1 lies 60 degrees anticlockwise of 2, and 2 as far of 3.
  return static_cast<float>(from - to) * 60.f;
}

void Selector::OnClick() {
  if (auto* owner = activity.Get()) owner->SetClickSound();
  // The click has taken over the audio source, so the next tap on the panel must play, not pause.
  if (auto* panel = collision.Get()) panel->IsPlaying = false;
  RotateArrow();
}

void Selector::RotateArrow() {
  const Activity_5_3_3* owner = activity.Get();
  engine::Object* arrow = arrowTransform.Get();
  // A tap on the position already chosen still clicks, but turns nothing.
  if (owner == nullptr || arrow == nullptr || owner->Velocity() == id) return;
  const float from = arrow->transform().localEulerAngles().z;
  const engine::Handle<Selector> self(this);
  // The turn is added to the arrow's present angle. From position 1 at 60 degrees to position 3,
  // Delta gives (1 - 3) * 60 = -120, so the arrow ends at -60.
  engine::Tween::To(*arrow, engine::Prop::LocalRotationZ, from + Delta(id, owner->Velocity()), kTurnTime)
      .Ease(engine::Ease::InOutCubic)
      .OnComplete([self] {
        // Looked up again through the handle, as the selector may be gone when the turn ends.
        if (auto* selector = self.Get()) selector->SetActivityVelocity();
      });
}

void Selector::SetActivityVelocity() {
  // Stores the number and no more; the music and the dancer follow it at the next Play.
  if (auto* owner = activity.Get()) owner->SetVelocity(id);
}

}  // namespace a_5_3_3::Logic
