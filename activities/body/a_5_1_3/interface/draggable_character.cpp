/*
 * Handles one drag from press to result: a press lifts the character and hides the first hint, and
 * a drop compares identifiers with the target. A right drop leaves it in place and a wrong or
 * missed one sends it home. Activity_5_1_3 listens to OnDropped and reads Coincidence to count the
 * right ones.
 */
#include "activities/body/a_5_1_3/interface/draggable_character.h"

#include "activities/body/a_5_1_3/interface/colour_character.h"
#include "activities/body/a_5_1_3/logic/activity_5_1_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "framework/interface/ui_droppable_base.h"

namespace a_5_1_3::Interface {

void DraggableCharacter::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(activity);
  visitor(panel);
  visitor(colourCharacter);
}

void DraggableCharacter::Awake() {
  panel = object().GetComponent<engine::UIPanel>();
  colourCharacter = object().GetComponent<ColourCharacter>();
}

void DraggableCharacter::SetDepth(int depth) {
  if (auto* own = panel.Get()) own->SetDepth(depth);
}

void DraggableCharacter::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && clip != nullptr)
    source->PlayOneShot(clip);
}

void DraggableCharacter::OnPress(bool pressed) {
  UIDraggable::OnPress(pressed);
  if (!pressed) return;
  // In this class only FinishReturn turns the collider on again, so a rightly placed character
  // can't be picked up until it has gone home.
  if (auto* collider = dragCollider()) collider->SetEnabled(false);
  if (auto* owner = activity.Get()) owner->HideDragTutorialItem();
  SetDepth(kDraggedDepth);
}

void DraggableCharacter::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  auto* target = droppable.object().GetComponent<Character>();
  if (auto* owner = activity.Get()) owner->HideDropTutorialItem();
  const ColourCharacter* own = colourCharacter.Get();
  // A target without a Character component counts as a wrong drop.
  if (target != nullptr && own != nullptr && target->Identifier() == own->Identifier()) {
    Play(dropClip);
    coincidence = true;
    // Takes the matched shadow's collider away too; CleanScene brings both back.
    target->ShowCharacter(false);
    colourCharacter.Get()->ShowCopy(true);
  } else {
    coincidence = false;
    ReturnHome(true);
  }
  // Raised for right and wrong drops alike, after `coincidence` is set, because the listener reads
  // it.
  OnDropped.Raise(*this);
}

void DraggableCharacter::OnItemDropMissed() {
  coincidence = false;
  ReturnHome(true);
}

void DraggableCharacter::ReturnHome(bool value) {
  // The tween may outlive the character, so the callback holds a handle and checks it.
  const engine::Handle<DraggableCharacter> self(this);
  // Out-quadratic, every tween's default.
  returning = engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, animTime)
                  .OnComplete([self, value] {
                    if (auto* character = self.Get()) character->FinishReturn(value);
                  });
}

void DraggableCharacter::FinishReturn(bool sound) {
  if (sound) Play(returnClip);
  if (auto* collider = dragCollider()) collider->SetEnabled(true);
}

void DraggableCharacter::SettleHome() {
  if (!returning.IsActive()) return;
  returning.Kill();
  // Does the callback's work by hand, without the sound.
  FinishReturn(false);
}

void DraggableCharacter::ChangeDepth() { SetDepth(kPlacedDepth); }

}  // namespace a_5_1_3::Interface
