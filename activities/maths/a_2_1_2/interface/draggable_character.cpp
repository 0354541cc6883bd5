/*
 * Carries a tray character from press to slot and back home. A press lifts it above the others; a
 * drop remembers the slot, closes it, fills the tray place with a copy and raises OnDropped for
 * the activity. ReturnHome, which the activity calls, ends in OnReturn. The home position links
 * these steps: it has to be known before a miss, a return or a copy uses it.
 */
#include "activities/maths/a_2_1_2/interface/draggable_character.h"

#include "activities/maths/a_2_1_2/interface/drag_character.h"
#include "activities/maths/a_2_1_2/interface/drop_character.h"
#include "activities/maths/a_2_1_2/logic/activity_2_1_2.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_grid.h"
#include "framework/interface/ui_droppable_base.h"

namespace a_2_1_2::Interface {

void DraggableCharacter::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(activity);
  visitor(panel);
  visitor(dragCharacter);
  visitor(dropCharacter);
}

DragCharacter* DraggableCharacter::GetDragCharacter() const { return dragCharacter.Get(); }
DropCharacter* DraggableCharacter::GetDropCharacter() const { return dropCharacter.Get(); }

void DraggableCharacter::Awake() {
  panel = object().GetComponent<engine::UIPanel>();
  dragCharacter = object().GetComponent<DragCharacter>();
}

void DraggableCharacter::Start() {
  UIDraggable::Start();
  if (homeKnown_) return;
  const engine::Handle<DraggableCharacter> self(this);
  // The activity's RelayTray may set the home during the delay, so homeKnown_ is tested again when
  // the timer fires; otherwise a character already being dragged could store its dragged place as
  // home.
  Invoke("StoreHome", kHomeDelay, [self] {
    if (auto* character = self.Get(); character != nullptr && !character->homeKnown_)
      character->ResetPosition();
  });
}

void DraggableCharacter::SetDefaultPosition(engine::Vec3 position) {
  defaultPosition = position;
  homeKnown_ = true;
}

void DraggableCharacter::ResetPosition() { SetDefaultPosition(transform().localPosition()); }

void DraggableCharacter::SetDepth(int depth) {
  if (auto* own = panel.Get()) own->SetDepth(depth);
}

void DraggableCharacter::OnPress(bool pressed) {
  UIDraggable::OnPress(pressed);
  if (!pressed) return;
  if (auto* owner = activity.Get()) owner->HideDragTutorialItem();
  SetDepth(kDraggedDepth);
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && clickClip != nullptr)
    source->PlayOneShot(clickClip);
}

void DraggableCharacter::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && dropClip != nullptr)
    source->PlayOneShot(dropClip);

  // A droppable without a DropCharacter leaves this handle empty, and Validate then counts the
  // character as wrong.
  dropCharacter = droppable.object().GetComponent<DropCharacter>();
  if (DropCharacter* slot = dropCharacter.Get()) {
    slot->SetSpriteEnabled(false);
    // With its collider off the slot takes no second drop; RedoGame or the next deal turns it on
    // again.
    slot->EnableCollider(false);
  }

  // The copy takes this character's place in the tray at once.
  engine::UIGrid* grid =
      object().parent() != nullptr ? object().parent()->GetComponentInParent<engine::UIGrid>() : nullptr;
  if (grid != nullptr && itemTemplate.build) {
    engine::Object& instance = world().Instantiate(itemTemplate, &grid->object());
    instance.SetName(std::string(kCopyName));
    instance.transform().SetLocalScale({1, 1, 1});
    instance.transform().SetLocalPosition(defaultPosition);
    if (auto* copy = instance.GetComponent<DraggableCharacter>()) {
      // The template is handed on so that the copy can leave a copy of its own when it is dropped.
      copy->itemTemplate = itemTemplate;
      copy->SetDefaultPosition(defaultPosition);
    }
    if (auto* character = instance.GetComponent<DragCharacter>()) {
      character->SetCopy(true);
      // The reset turns the sprite off, so Show has to come after it.
      character->ResetDragCharacter();
      character->Show();
      character->EnableCollider(true);
      if (auto* owner = activity.Get()) owner->Subscribe(*character);
    }
  }
  // Raised last: the activity reads GetDropCharacter while handling it, so the slot must already
  // be stored.
  OnDropped.Raise(*this);
}

// Unlike ReturnHome this raises no OnReturn, because a missed drop must not make the activity lay
// out the tray or deal again.
void DraggableCharacter::OnItemDropMissed() {
  engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, kReturnTime);
}

void DraggableCharacter::ReturnHome() {
  const engine::Handle<DraggableCharacter> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, kReturnTime)
      .OnComplete([self] {
        if (auto* character = self.Get()) character->FinishReturn();
      });
}

void DraggableCharacter::FinishReturn() {
  if (auto* collider = dragCollider()) collider->SetEnabled(true);
  OnReturn.Raise(*this);
}

void DraggableCharacter::ChangeDepth() { SetDepth(kPlacedDepth); }

}  // namespace a_2_1_2::Interface
