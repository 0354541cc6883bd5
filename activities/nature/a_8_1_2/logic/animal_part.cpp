/*
 * Keeps the texture id of one half and turns it on a tap. The id is the whole state:
 * NextAnimalPart moves it within the range of its side, SetTextureId stores and draws it, and the
 * activity compares the ids of the two halves.
 */
#include "activities/nature/a_8_1_2/logic/animal_part.h"

#include <string>

#include "activities/nature/a_8_1_2/logic/activity_8_1_2.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace a_8_1_2::Logic {

const engine::MessageTable& AnimalPart::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<AnimalPart>(Behaviour::Messages(), {{"OnClick", &AnimalPart::OnClick}});
  return table;
}

void AnimalPart::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(animalPartCollider);
  visitor(textureImage);
}

void AnimalPart::SetTextureId(int id) {
  // Stored before the checks, so the id still moves on when there is no widget to draw it.
  textureId = id;
  const Activity_8_1_2* owner = activity.Get();
  engine::UITexture* image = textureImage.Get();
  if (owner == nullptr || image == nullptr) return;
  image->SetMainTexture(owner->Texture(std::to_string(id)));
}

bool AnimalPart::ColliderEnabled() const {
  const engine::Collider2D* collider = animalPartCollider.Get();
  return collider != nullptr && collider->enabled();
}

void AnimalPart::ChangeColliderState(bool enabled) {
  if (auto* collider = animalPartCollider.Get()) collider->SetEnabled(enabled);
}

void AnimalPart::NextAnimalPart() {
  const Activity_8_1_2* owner = activity.Get();
  const int n = owner != nullptr ? owner->NumberAnimals() : 0;
  if (n < 1) return;
  const int first = IsLeft() ? 1 : n + 1;
  const int last = first + n - 1;
  // With 5 animals the right half runs from 6 to 10: 7 goes to 8, 10 back to 6, and an unset 0
  // also starts at 6.
  SetTextureId(textureId + 1 > last || textureId < first ? first : textureId + 1);
}

void AnimalPart::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  NextAnimalPart();
  // Comes last, since Validate reads the id the half has just turned to.
  if (auto* owner = activity.Get()) owner->Validate();
}

}  // namespace a_8_1_2::Logic
