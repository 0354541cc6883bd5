/*
 * Extends the character with a twin picture for its home slot and a looping hop that takes the
 * place of the still sprite while it plays.
 */
#include "activities/body/a_5_1_3/interface/colour_character.h"

#include "activities/body/a_5_1_3/interface/draggable_character.h"
#include "engine/scene/object.h"

namespace a_5_1_3::Interface {

void ColourCharacter::VisitReferences(engine::ReferenceVisitor& visitor) {
  Character::VisitReferences(visitor);
  visitor(animationContainer);
  visitor(copy);
  visitor(textureAnimation);
  visitor(draggable);
}

void ColourCharacter::Awake() {
  Character::Awake();
  draggable = object().GetComponent<DraggableCharacter>();
  if (auto* container = animationContainer.Get()) container->SetAlpha(0);
  ShowCopy(false);
}

void ColourCharacter::SetCharacter(int id, std::string_view name, const engine::Transform* position) {
  // Comes before the base call, which moves the transform: a glide still running would pull the
  // character away from its new slot.
  if (auto* own = draggable.Get()) own->SettleHome();
  Character::SetCharacter(id, name, position);
  // Without a position, the home and the twin keep their earlier values, the twin's picture
  // included.
  if (position == nullptr) return;
  if (auto* own = draggable.Get()) own->SetDefaultPosition(position->localPosition());
  if (auto* twin = copy.Get()) {
    twin->SetSpriteName(name);
    twin->MakePixelPerfect();
    twin->transform().SetLocalPosition(position->localPosition());
  }
}

void ColourCharacter::ShowCopy(bool enabled) {
  auto* twin = copy.Get();
  if (twin == nullptr) return;
  twin->object().SetActive(enabled);
  twin->SetAlpha(enabled ? 1.f : 0.f);
}

void ColourCharacter::PlayAnimation() {
  // Only the sprite component is turned off; the object stays active, so the hop in the container
  // can be seen in its place.
  if (auto* sprite = mySprite.Get()) sprite->SetEnabled(false);
  if (auto* container = animationContainer.Get()) container->SetAlpha(1);
  if (auto* animation = textureAnimation.Get()) animation->Play(true, true);
}

void ColourCharacter::StopAnimation() {
  if (auto* animation = textureAnimation.Get()) animation->Stop(true);
  if (auto* container = animationContainer.Get()) container->SetAlpha(0);
  if (auto* sprite = mySprite.Get()) sprite->SetEnabled(true);
}

}  // namespace a_5_1_3::Interface
