/*
 * Turns taps on the play panel into Play and Pause calls, choosing by IsPlaying. The flag is
 * shared: a dial tap clears it, and the activity sets it again when the music starts over by
 * itself.
 */
#include "activities/body/a_5_3_3/logic/collision.h"

#include "activities/body/a_5_3_3/logic/activity_5_3_3.h"
#include "engine/scene/object.h"

namespace a_5_3_3::Logic {

const engine::MessageTable& Collision::Messages() const {
  // Built once, on first use, on top of the base class's messages, so those keep working beside
  // OnClick.
  static const engine::MessageTable table =
      engine::MessageTable::For<Collision>(Behaviour::Messages(), {{"OnClick", &Collision::OnClick}});
  return table;
}

void Collision::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(activity); }

engine::Collider2D* Collision::PanelCollider() const { return object().GetComponent<engine::Collider2D>(); }

void Collision::OnClick() {
  Activity_5_3_3* owner = activity.Get();
  if (owner == nullptr) return;
  if (IsPlaying) {
    owner->Pause(false);
    IsPlaying = false;
  } else {
    owner->Play();
    IsPlaying = true;
  }
}

}  // namespace a_5_3_3::Logic
