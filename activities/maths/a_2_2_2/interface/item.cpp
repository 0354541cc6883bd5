/*
 * Keeps a picture and its identifier in step, with 0 meaning empty. SetItem fills an item but does
 * not switch its sprite on, so Show must follow; on an empty item Show does nothing. ResetItem
 * empties it again, and the versions for tray pictures and places also put their hint away.
 */
#include "activities/maths/a_2_2_2/interface/item.h"

#include "activities/maths/a_2_2_2/interface/draggable_item.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_2_2_2::Interface {

namespace {

void ShowHint(Common::Interface::UITutorialItem* hint) {
  if (hint != nullptr) hint->Show();
}

// A hint whose object is inactive is left alone, so the reset methods can call this whether or not
// the hint was ever shown.
void HideHint(Common::Interface::UITutorialItem* hint) {
  if (hint != nullptr && hint->object().activeSelf()) hint->Hide();
}

}  // namespace

void Item::ResetItem() {
  SetSpriteEnabled(false);
  identifier = 0;
}

void Item::SetItem(std::string_view name, int id) {
  if (auto* picture = sprite.Get()) {
    picture->SetSpriteName(name);
    // Must follow the change of name, because the size is taken from the new sprite.
    picture->MakePixelPerfect();
  }
  identifier = id;
}

void Item::Show() {
  auto* picture = sprite.Get();
  if (identifier == 0 || picture == nullptr) return;
  picture->SetEnabled(true);
  UIExtensions::Animate(*picture, animTime, engine::Prop::Alpha, 1.f);
}

void Item::Hide() {
  auto* picture = sprite.Get();
  if (identifier == 0 || picture == nullptr) return;
  picture->SetEnabled(false);
  // The sprite is already off; the alpha is brought down as well so that the next Show has a fade
  // to play.
  UIExtensions::Animate(*picture, animTime, engine::Prop::Alpha, 0.f);
}

void Item::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Item::SetSpriteEnabled(bool enabled) {
  if (auto* picture = sprite.Get()) picture->SetEnabled(enabled);
}

void DragItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  Item::VisitReferences(visitor);
  visitor(tutorialItem);
  visitor(draggable);
}

DraggableItem* DragItem::Draggable() const { return draggable.Get(); }

void DragItem::Awake() { draggable = object().GetComponent<DraggableItem>(); }

void DragItem::ResetItem() {
  Item::ResetItem();
  HideTutorialItem();
}

void DragItem::ShowTutorialItem() { ShowHint(tutorialItem.Get()); }
void DragItem::HideTutorialItem() { HideHint(tutorialItem.Get()); }

void DropItem::ResetItem() {
  Item::ResetItem();
  HideTutorialItem();
  EnableCollider(true);
}

void DropItem::ShowTutorialItem() { ShowHint(tutorialItem.Get()); }
void DropItem::HideTutorialItem() { HideHint(tutorialItem.Get()); }

}  // namespace a_2_2_2::Interface
