/*
 * Handles a tap on the notebooks' back button by playing its sound and handing control to the
 * activity, which switches this button's collider through SetColliderEnabled.
 */
#include "activities/maths/a_2_1_1/interface/back_difficulty_button.h"

#include "activities/maths/a_2_1_1/logic/activity_2_1_1.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace a_2_1_1::Interface {

// Built once, on the first call, on top of Behaviour's own table, and shared by every instance.
const engine::MessageTable& BackDifficultyButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<BackDifficultyButton>(
      Behaviour::Messages(), {{"OnClick", &BackDifficultyButton::OnClick}});
  return table;
}

void BackDifficultyButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(buttonCollider);
}

// A button whose collider handle is empty reads as off.
bool BackDifficultyButton::ColliderEnabled() const {
  const engine::BoxCollider2D* collider = buttonCollider.Get();
  return collider != nullptr && collider->enabled();
}

void BackDifficultyButton::SetColliderEnabled(bool enabled) {
  if (auto* collider = buttonCollider.Get()) collider->SetEnabled(enabled);
}

void BackDifficultyButton::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->SetClip(click);
    source->Play();
  }
  if (auto* owner = activity.Get()) owner->BackToDifficulty();
}

}  // namespace a_2_1_1::Interface
