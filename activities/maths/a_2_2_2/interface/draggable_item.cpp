/*
 * Handles one tray picture from press to rest: a press raises its depth, a drop on a place hands
 * over the identifier and closes that place, and a miss sends it home. Home is the position stored
 * one frame after Start, and both kinds of return glide to it. OnDropped is raised last in a drop,
 * so its listeners find the place already filled.
 */
#include "activities/maths/a_2_2_2/interface/draggable_item.h"

#include "activities/maths/a_2_2_2/interface/item.h"
#include "activities/maths/a_2_2_2/logic/activity_2_2_2.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "framework/interface/ui_droppable_base.h"

namespace a_2_2_2::Interface {

namespace {

// Holds a handle because the item may be gone by the next frame; then nothing is stored.
engine::Routine StoreHomeNextFrame(engine::Handle<DraggableItem> item) {
  co_await engine::NextFrame();
  if (auto* draggable = item.Get()) draggable->ResetPosition();
}

}  // namespace

void DraggableItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(activity);
  visitor(panel);
  visitor(dragItem);
  visitor(dropItem);
}

DragItem* DraggableItem::GetDragItem() const { return dragItem.Get(); }
DropItem* DraggableItem::GetDropItem() const { return dropItem.Get(); }

void DraggableItem::Awake() {
  panel = object().GetComponent<engine::UIPanel>();
  dragItem = object().GetComponent<DragItem>();
}

void DraggableItem::Start() {
  UIDraggable::Start();
  StartCoroutine(StoreHomeNextFrame(engine::Handle<DraggableItem>(this)));
}

void DraggableItem::SetDepth(int depth) {
  if (auto* own = panel.Get()) own->SetDepth(depth);
}

void DraggableItem::OnPress(bool pressed) {
  UIDraggable::OnPress(pressed);
  if (!pressed) return;
  SetDepth(kDraggedDepth);
  if (auto* owner = activity.Get()) owner->HideDragTutorialItem();
}

void DraggableItem::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  // A droppable without a DropItem leaves this handle empty, which also forgets the place of an
  // earlier drop. The event below is raised either way.
  dropItem = droppable.object().GetComponent<DropItem>();
  if (DropItem* place = dropItem.Get()) {
    place->HideTutorialItem();
    place->SetSpriteEnabled(false);
    place->EnableCollider(false);
    if (const DragItem* item = dragItem.Get()) place->SetIdentifier(item->Identifier());
  }
  OnDropped.Raise(*this);
}

void DraggableItem::OnItemDropMissed() {
  engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, kReturnTime);
}

void DraggableItem::ReturnHome() {
  const engine::Handle<DraggableItem> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, kReturnTime)
      .OnComplete([self] {
        // The collider comes back only when the glide has ended, so the item cannot be caught on
        // its way.
        if (auto* item = self.Get()) {
          if (auto* collider = item->dragCollider()) collider->SetEnabled(true);
        }
      });
}

void DraggableItem::ChangeDepth() { SetDepth(kPlacedDepth); }

}  // namespace a_2_2_2::Interface
