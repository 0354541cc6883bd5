/*
 * Takes one dealt picture from the creator into a container. Hit() tells whether the target can
 * accept it; OnItemDrop() claims a place, starts the tweens and has the creator advance, while a
 * miss only has the creator show its waiting picture again. The placed flag bars a second hit
 * until the object is next enabled.
 */
#include "activities/creative/a_7_3_1/logic/item_draggable.h"

#include "activities/creative/a_7_3_1/logic/container.h"
#include "activities/creative/a_7_3_1/logic/item_droppable.h"
#include "activities/creative/a_7_3_1/logic/items_creator.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_3_1::Logic {

void ItemDraggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(uiTexture);
}

void ItemDraggable::OnEnable() {
  UIDraggable::OnEnable();
  placed = false;
}

void ItemDraggable::SetTexture(const engine::TexturePtr& texture) {
  if (engine::UITexture* widget = uiTexture.Get()) {
    widget->SetMainTexture(texture);
    widget->MakePixelPerfect();
  }
}

bool ItemDraggable::Hit(Common::Interface::UIDroppableBase* droppable) {
  const auto* container = dynamic_cast<Container*>(droppable);
  // A null target or one of another type comes out of the cast as null and counts as no hit.
  return !placed && container != nullptr && container->GetRandomDroppable() != nullptr;
}

void ItemDraggable::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  auto* container = dynamic_cast<Container*>(&droppable);
  ItemDroppable* place = container != nullptr ? container->GetRandomDroppable() : nullptr;
  if (place == nullptr) return;
  if (engine::AudioSource* sound = container->clip.Get()) sound->Play();
  // Placed for good: its collider stays off (disableOnDrop), and it counts once.
  placed = true;
  place->SetTarget(this);
  Resize(place->colliderWidth, place->colliderHeight);
  moveTween_.Kill();
  moveTween_ =
      engine::Tween::To(transform(), engine::Prop::Position, place->transform().position(), centerTime);
  // Called last, because Advance() raises OnDropped and may complete the activity at once; by then
  // the place is claimed and the move has started.
  if (auto* owner = dynamic_cast<ItemsCreator*>(Creator())) owner->Advance();
}

void ItemDraggable::OnItemDropMissed() {
  if (auto* owner = dynamic_cast<ItemsCreator*>(Creator())) owner->DoReset();
}

void ItemDraggable::Resize(float width, float height) {
  engine::UITexture* widget = uiTexture.Get();
  if (widget == nullptr) return;
  const engine::Handle<ItemDraggable> self(this);
  // The callback works with the size it is handed, not the one requested, and finds the item again
  // through a handle in case it is gone. The casts drop fractions: 88.8 becomes 88.
  UIExtensions::Resize(*widget, static_cast<int>(width), static_cast<int>(height), [self](int w, int h) {
    ItemDraggable* item = self.Get();
    engine::UITexture* target = item != nullptr ? item->uiTexture.Get() : nullptr;
    if (target == nullptr) return;
    item->widthTween_.Kill();
    item->heightTween_.Kill();
    item->widthTween_ =
        UIExtensions::Animate(*target, kResizeTime, engine::Prop::Width, static_cast<float>(w));
    item->heightTween_ =
        UIExtensions::Animate(*target, kResizeTime, engine::Prop::Height, static_cast<float>(h));
  });
}

}  // namespace a_7_3_1::Logic
