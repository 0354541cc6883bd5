/*
 * Gathers the parts a tray character may carry and switches between its still picture and its
 * dancer. After a right check the activity calls Enlarge, then PrePlay, then Play;
 * ResetDragCharacter brings the still state back with the sprite off, so a Show has to follow.
 */
#include "activities/maths/a_2_1_2/interface/drag_character.h"

#include "activities/maths/a_2_1_2/interface/draggable_character.h"
#include "engine/tween/tween.h"

namespace a_2_1_2::Interface {

namespace {
constexpr int kDanceAnimation = 0;
}

void DragCharacter::VisitReferences(engine::ReferenceVisitor& visitor) {
  Character::VisitReferences(visitor);
  visitor(cross);
  visitor(tutorialItem);
  visitor(sheepController);
  visitor(zoomTexture);
  visitor(draggable);
  visitor(characterCollider);
}

DraggableCharacter* DragCharacter::Draggable() const { return draggable.Get(); }

// Clears the copy mark, so SetCopy(true) has to come after this has run, as it does in
// DraggableCharacter::OnItemDrop.
void DragCharacter::Awake() {
  Character::Awake();
  draggable = object().GetComponent<DraggableCharacter>();
  characterCollider = object().GetComponent<engine::BoxCollider2D>();
  copy = false;
}

void DragCharacter::ResetDragCharacter() {
  SetSpriteEnabled(false);
  ShowCross(false);
  HideTutorialItem();
  if (auto* dancer = sheepController.Get()) dancer->object().SetActive(false);
}

void DragCharacter::SetCharacter(std::string_view name) {
  if (auto* picture = Sprite()) picture->SetSpriteName(name);
}

void DragCharacter::ShowTutorialItem() {
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

void DragCharacter::HideTutorialItem() {
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
}

void DragCharacter::ShowCross(bool shown) {
  // The cross's own object, so that what shows is plain in a dump of the scene.
  if (auto* mark = cross.Get()) mark->object().SetActive(shown);
}

void DragCharacter::PrePlay() {
  SetSpriteEnabled(false);
  if (auto* dancer = sheepController.Get()) dancer->object().SetActive(true);
}

void DragCharacter::Play() {
  if (auto* dancer = sheepController.Get()) dancer->Play(kDanceAnimation, true, true);
}

// The activity calls this for tray copies, which are destroyed after the dance, so nothing here
// turns the collider on again. Without a zoom picture there is no growth and no rise.
void DragCharacter::Enlarge() {
  if (auto* collider = characterCollider.Get()) collider->SetEnabled(false);
  auto* zoom = zoomTexture.Get();
  if (zoom == nullptr) return;
  const engine::Handle<DragCharacter> self(this);
  engine::Tween::To(zoom->transform(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, kEnlargeTime)
      .OnComplete([self] {
        if (auto* character = self.Get()) {
          // Just y changes, to 80; x and z keep the character over its own tray place.
          engine::Vec3 at = character->transform().localPosition();
          at.y = kDanceY;
          character->transform().SetLocalPosition(at);
        }
      });
}

}  // namespace a_2_1_2::Interface
