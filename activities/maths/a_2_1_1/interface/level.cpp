/*
 * Turns a tap on a difficulty tile into a SetDifficulty call on the activity, and lets the
 * activity switch the tile's collider.
 */
#include "activities/maths/a_2_1_1/interface/level.h"

#include "activities/maths/a_2_1_1/logic/activity_2_1_1.h"
#include "engine/scene/object.h"

namespace a_2_1_1::Interface {

const engine::MessageTable& Level::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Level>(Behaviour::Messages(), {{"OnClick", &Level::OnClick}});
  return table;
}

void Level::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(difCollider);
}

bool Level::ColliderEnabled() const {
  const engine::BoxCollider2D* collider = difCollider.Get();
  return collider != nullptr && collider->enabled();
}

void Level::SetColliderEnabled(bool enabled) {
  if (auto* collider = difCollider.Get()) collider->SetEnabled(enabled);
}

// SetDifficulty returns nothing, so the select sound plays even for a difficulty the activity
// refuses. Without an activity the tap only makes the sound.
void Level::OnClick() {
  if (auto* owner = activity.Get()) owner->SetDifficulty(difficulty);
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->SetClip(select);
    source->Play();
  }
}

}  // namespace a_2_1_1::Interface
