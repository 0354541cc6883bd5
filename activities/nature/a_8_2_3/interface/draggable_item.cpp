/*
 * Lets a picture be dragged onto a slot, reports the drop and moves the picture back when it
 * missed or is sent home. A press lifts it to the dragged depth; a drop closes the slot, compares
 * the two order numbers and then raises OnDropped. Both ways back lead to defaultPosition, which
 * is read one frame after Start.
 */
#include "activities/nature/a_8_2_3/interface/draggable_item.h"

#include "activities/nature/a_8_2_3/interface/drop_item.h"
#include "activities/nature/a_8_2_3/logic/activity_8_2_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/ui_droppable_base.h"

namespace a_8_2_3::Interface {

void DraggableItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(activity);
  visitor(image);
  visitor(tutorialItem);
  visitor(panel);
}

void DraggableItem::Awake() {
  panel = object().GetComponent<engine::UIPanel>();
  order = 0;
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
}

void DraggableItem::Start() {
  UIDraggable::Start();
  StartCoroutine(DelayDefaultPosition());
}

engine::Routine DraggableItem::DelayDefaultPosition() {
  // A position that is still being settled in the first frame is thus final when it is stored as
  // the place to return to.
  co_await engine::NextFrame();
  defaultPosition = transform().localPosition();
}

void DraggableItem::SetDepth(int depth) {
  if (auto* own = panel.Get()) own->SetDepth(depth);
}

void DraggableItem::OnPress(bool pressed) {
  UIDraggable::OnPress(pressed);
  if (!pressed) return;
  SetDepth(kDraggedDepth);
  if (auto* owner = activity.Get()) {
    // The hint may sit on another picture than the pressed one, so it is found through the
    // activity, and a press on either hides it.
    if (DraggableItem* hinted = owner->DragTutorial()) {
      if (auto* hint = hinted->TutorialItem(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
    }
  }
}

void DraggableItem::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  Logic::Activity_8_2_3* owner = activity.Get();
  // Whichever target takes the first drop, the slot hint goes; the flag keeps later drops out of
  // this branch.
  if (owner != nullptr && !owner->TutorialInitialized()) {
    if (DropItem* first = owner->FirstDropItem()) {
      if (auto* hint = first->TutorialItem(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
    }
    owner->SetTutorialInitialized(true);
  }
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  DropItem* slot = droppable.object().GetComponent<DropItem>();
  if (slot != nullptr) {
    // No second picture can land on this slot until it is opened again.
    slot->EnableCollider(false);
    slot->EnableLabel(false);
  }
  // Set before the event, so its handlers can read the result. A target without a DropItem is no
  // match, even when order is 0.
  coincidence = slot != nullptr && order == slot->Order();
  OnDropped.Raise(*this);
}

// Unlike ReturnHome, this leaves the collider as it is.
void DraggableItem::OnItemDropMissed() {
  engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, kReturnTime);
}

void DraggableItem::SetItem(int number, std::string_view spriteName) {
  order = number;
  if (auto* picture = image.Get()) {
    picture->SetSpriteName(spriteName);
    picture->MakePixelPerfect();
  }
}

void DraggableItem::ReturnHome() {
  // The callback runs after the tween, when the picture may be gone, so it holds a handle and
  // checks it.
  const engine::Handle<DraggableItem> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, kReturnTime)
      .OnComplete([self] {
        if (auto* item = self.Get()) item->FinishReturn();
      });
}

// A collider that was switched off comes back only here, so the picture cannot be grabbed on its
// way home.
void DraggableItem::FinishReturn() {
  if (auto* collider = dragCollider()) collider->SetEnabled(true);
}

void DraggableItem::ChangeDepth() { SetDepth(kPlacedDepth); }

void DraggableItem::Show() {
  if (auto* picture = image.Get()) UIExtensions::Animate(*picture, kFadeTime, engine::Prop::Alpha, 1.f);
}

void DraggableItem::Hide() {
  if (auto* picture = image.Get()) UIExtensions::Animate(*picture, kFadeTime, engine::Prop::Alpha, 0.f);
}

}  // namespace a_8_2_3::Interface
