/*
 * Readies a slot for a new deal: the inherited reset clears sprite and identifier, and the
 * collider that a drop turned off comes on again.
 */
#include "activities/maths/a_2_1_2/interface/drop_character.h"

#include "engine/scene/object.h"

namespace a_2_1_2::Interface {

void DropCharacter::ResetCharacter() {
  Character::ResetCharacter();
  HideTutorialItem();
  EnableCollider(true);
}

void DropCharacter::ShowTutorialItem() {
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

void DropCharacter::HideTutorialItem() {
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
}

}  // namespace a_2_1_2::Interface
