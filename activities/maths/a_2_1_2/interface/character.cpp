/*
 * Switches a picture on and off in two ways: through the sprite's enabled flag, which acts at
 * once, and through its alpha, which fades. Both have to be on for the picture to be seen.
 */
#include "activities/maths/a_2_1_2/interface/character.h"

#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_2_1_2::Interface {

void Character::ResetCharacter() {
  SetSpriteEnabled(false);
  identifier = 0;
}

void Character::SetCharacter(std::string_view name, int id) {
  if (auto* picture = sprite.Get()) picture->SetSpriteName(name);
  identifier = id;
}

void Character::Hide() {
  if (auto* picture = sprite.Get()) UIExtensions::Animate(*picture, animTime, engine::Prop::Alpha, 0.f);
}

// Enabling comes first: ResetCharacter may have left the sprite off, and raising the alpha alone
// would then show nothing.
void Character::Show() {
  auto* picture = sprite.Get();
  if (picture == nullptr) return;
  picture->SetEnabled(true);
  UIExtensions::Animate(*picture, animTime, engine::Prop::Alpha, 1.f);
}

void Character::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Character::SetSpriteEnabled(bool enabled) {
  if (auto* picture = sprite.Get()) picture->SetEnabled(enabled);
}

}  // namespace a_2_1_2::Interface
