/*
 * Keeps a picture together with its identifier, collider and hint; Show and Hide fade only the
 * widget's alpha, while ShowCharacter switches the object and its collider at once.
 */
#include "activities/body/a_5_1_3/interface/character.h"

#include "engine/physics/collider2d.h"
#include "foundation/ui/ui_extensions.h"

namespace a_5_1_3::Interface {

void Character::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(mySprite);
  visitor(tutorialItem);
  visitor(widget);
}

void Character::Awake() {
  if (auto* shown = widget.Get()) shown->SetAlpha(0);
}

// Identifier 0 is what Activity_5_1_3::Isfree looks for when dealing. Sprite, position and alpha
// are left as they were.
void Character::ResetCharacter() {
  identifier = 0;
  HideTutorialItem();
}

void Character::SetCharacter(int id, std::string_view name, const engine::Transform* position) {
  identifier = id;
  if (auto* sprite = mySprite.Get()) {
    sprite->SetSpriteName(name);
    // Must follow the new name, as the size is taken from the sprite now set.
    sprite->MakePixelPerfect();
  }
  // Shadows are dealt with a null position and so stay where the scene put them.
  if (position != nullptr) transform().SetLocalPosition(position->localPosition());
}

void Character::ShowCharacter(bool enabled) {
  EnableCollider(enabled);
  object().SetActive(enabled);
}

void Character::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Character::Show() {
  if (auto* shown = widget.Get()) UIExtensions::Animate(*shown, animTime, engine::Prop::Alpha, 1.f);
}

void Character::Hide() {
  if (auto* shown = widget.Get()) UIExtensions::Animate(*shown, animTime, engine::Prop::Alpha, 0.f);
}

void Character::ShowTutorialItem() {
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

void Character::HideTutorialItem() {
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
}

}  // namespace a_5_1_3::Interface
