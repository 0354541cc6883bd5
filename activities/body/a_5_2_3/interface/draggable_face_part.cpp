/*
 * Handles a part's press, drop and return, and tells the activity of the first two through
 * OnPressed and OnDropped. A drop on the face sets placed and turns the collider off, and placed
 * is cleared only when the glide begun by ReturnHome ends. The tweens for position and alpha are
 * kept apart in moving and fading, so either can be cut short without touching the other.
 */
#include "activities/body/a_5_2_3/interface/draggable_face_part.h"

#include "activities/body/a_5_2_3/interface/drop_panel.h"
#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_droppable_base.h"

namespace a_5_2_3::Interface {

void DraggableFacePart::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(tutorialItem);
  visitor(widget);
  visitor(dropPanel);
  visitor(activity);
  visitor(panel);
  visitor(parent);
  visitor(draggables);
}

void DraggableFacePart::Awake() {
  // Home is where the scene put the part, so it is read before any drag can move it.
  defaultPosition = transform().localPosition();
  panel = object().GetComponent<engine::UIPanel>();
  parent = object().parent();
}

void DraggableFacePart::SetDepth(int depth) {
  if (auto* own = panel.Get()) own->SetDepth(depth);
}

void DraggableFacePart::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && clip != nullptr)
    source->PlayOneShot(clip);
}

void DraggableFacePart::OnPress(bool pressed) {
  UIDraggable::OnPress(pressed);
  // A release concerns the base only; all that follows belongs to picking the part up.
  if (!pressed) return;
  // A part picked up while still gliding home is the finger's.
  moving.Kill();
  Play(pressClip);
  SetDepth(kHeldDepth);
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  Logic::Activity_5_2_3* owner = activity.Get();
  if (owner != nullptr) {
    // The hint on show may belong to another part, so the activity is asked which one has it.
    if (DraggableFacePart* first = owner->FacePartsTutorial()) {
      if (auto* hint = first->TutorialItem()) hint->Hide();
    }
  }
  if (DropPanel* face = dropPanel.Get()) {
    face->Hide();
    if (auto* hint = face->TutorialItem()) hint->Hide();
  }
  // Collected afresh at each press from the children of the same parent. This part is among them,
  // and stays visible as long as it is not placed.
  draggables.clear();
  if (const engine::Object* above = parent.Get()) {
    for (int c = 0; c < above->childCount(); ++c) {
      if (auto* part = above->child(c).GetComponent<DraggableFacePart>()) draggables.emplace_back(part);
    }
  }
  for (const auto& handle : draggables) {
    if (DraggableFacePart* part = handle.Get(); part != nullptr && part->Placed()) part->Hide();
  }
  // From now on the activity sets up new faces without the hint on the first part.
  if (owner != nullptr) owner->SetTutorialInitialized(true);
  // Raised last, because the activity may answer by showing the face's hint, which was hidden
  // above.
  OnPressed.Raise(*this);
}

void DraggableFacePart::OnItemDrop(Common::Interface::UIDroppableBase&) {
  // Listeners run before placed is set, so a handler must not rely on Placed() for this drop.
  OnDropped.Raise(*this);
  Play(dropClip);
  placed = true;
  EnableCollider(false);
}

void DraggableFacePart::OnItemDropMissed() {
  // Out-quadratic, every tween's default; the depth stays that of a held part.
  moving = engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, animTime);
}

void DraggableFacePart::ReturnHome() {
  EnableCollider(false);
  // The end of the glide goes through a handle, so nothing is called on a part that is gone by
  // then.
  const engine::Handle<DraggableFacePart> self(this);
  moving = engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, animTime)
               .OnComplete([self] {
                 if (auto* part = self.Get()) part->FinishReturn();
               });
}

void DraggableFacePart::FinishReturn() { placed = false; }

// Goes from the held depth of 15 down to 10, so a part held later has the higher depth.
void DraggableFacePart::ChangeDepth() { SetDepth(kPlacedDepth); }

void DraggableFacePart::Fade(float alpha) {
  auto* own = widget.Get();
  if (own == nullptr) return;
  // The last fade asked for wins: a part shown again while it was fading out must not end hidden.
  fading.Kill();
  fading = engine::Tween::To(*own, engine::Prop::Alpha, alpha, animTime);
}

void DraggableFacePart::Show() { Fade(1); }

void DraggableFacePart::Hide() { Fade(0); }

void DraggableFacePart::EnableCollider(bool enabled) {
  if (auto* collider = dragCollider()) collider->SetEnabled(enabled);
}

}  // namespace a_5_2_3::Interface
