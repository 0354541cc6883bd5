/*
 * Carries a band from finger to peg and keeps the band's and the pegs' records in step. During a
 * drag OnDrag moves a preview from peg to peg; Hit decides whether a peg accepts the band,
 * OnItemDrop records it there, and a miss frees the pegs it held. currentDrop is the anchor peg,
 * while each peg the band covers has it as Target, so both sides must be changed together.
 * Disabling the band stops its tweens and detaches it.
 */
#include "activities/puzzles/a_4_1_3/logic/rubber_draggable.h"

#include <utility>

#include "activities/puzzles/a_4_1_3/logic/rubber_drop.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_camera.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_4_1_3::Logic {

void RubberDraggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(rubberCollider);
  visitor(rubber);
  visitor(lastRubberDrop);
  visitor(defaultTransform);
  visitor(currentDrop);
}

RubberDrop* RubberDraggable::CurrentDrop() const { return currentDrop.Get(); }

RubberDrop* RubberDraggable::LastRubberDrop() const { return lastRubberDrop.Get(); }

void RubberDraggable::Awake() {
  rubber = object().GetComponent<Rubber>();
  defaultTransform = object().parent();
}

void RubberDraggable::OnEnable() { UIDraggable::OnEnable(); }

void RubberDraggable::OnDisable() {
  UIDraggable::OnDisable();
  engine::Tween::KillAll(transform());
  DetachFromPegs();
  HidePreview();
}

Rubber::RubberSize RubberDraggable::Size() const {
  const Rubber* own = rubber.Get();
  return own != nullptr ? own->Size() : Rubber::RubberSize::OneOne;
}

Rubber::RubberColor RubberDraggable::Color() const {
  const Rubber* own = rubber.Get();
  return own != nullptr ? own->Color() : Rubber::RubberColor::White;
}

void RubberDraggable::Init(Rubber::RubberSize bandSize, Rubber::RubberColor bandColor) {
  if (Rubber* own = rubber.Get()) {
    own->Init(bandSize, bandColor);
    // The two-argument Init only draws, so the values are stored here for Size() and Color(),
    // which the pegs read when a band is placed or checked.
    own->SetSize(bandSize);
    own->SetColor(bandColor);
  }
  initialized = true;
  OnDropped.Clear();
}

void RubberDraggable::PlaySound() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

bool RubberDraggable::Hit(Common::Interface::UIDroppableBase* droppable) {
  auto* peg = dynamic_cast<RubberDrop*>(droppable);
  if (peg == nullptr || !peg->IsEmpty()) return false;
  return Size() != Rubber::RubberSize::OneTwo || peg->IsNeighbourEmpty();
}

void RubberDraggable::OnPress(bool pressed) {
  PlaySound();
  UIDraggable::OnPress(pressed);
  if (!pressed) HidePreview();
}

void RubberDraggable::HidePreview() {
  if (RubberDrop* shown = lastRubberDrop.Get()) shown->Hide();
  lastRubberDrop = nullptr;
}

void RubberDraggable::OnDrag(engine::Vec2 delta) {
  UIDraggable::OnDrag(delta);
  if (!engine::UICamera::Raycast(lastTouchPosition())) {
    HidePreview();
    return;
  }
  engine::Object* hovered = engine::UICamera::hoveredObject();
  RubberDrop* peg = hovered != nullptr ? hovered->GetComponent<RubberDrop>() : nullptr;
  // Over an object that is not a peg neither branch runs and the preview stays; the same peg again
  // is also left alone, so its fade is not restarted on each move.
  if (hovered == nullptr) {
    HidePreview();
  } else if (peg != nullptr && peg != lastRubberDrop.Get()) {
    HidePreview();
    if (peg->IsEmpty()) {
      peg->Show(Size());
      lastRubberDrop = peg;
    }
  }
}

void RubberDraggable::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  auto* target = dynamic_cast<RubberDrop*>(&droppable);
  if (target == nullptr) return;
  RubberDrop* anchor = target;
  // With pegs 0 to 3, a double band dropped on peg 1 is anchored on 1 and covers 2; dropped on peg
  // 3 it is anchored on 2 and covers 3. Both pegs get the Target, but only the anchor is marked
  // dropped, so the row counts the band once.
  if (Size() == Rubber::RubberSize::OneTwo) {
    // On a row's last peg a double band reaches back over the peg before it.
    if (target->IsLast()) {
      if (RubberDrop* previous = target->Neighbour(); previous != nullptr && previous->IsEmpty())
        anchor = previous;
    }
    anchor->SetTarget(this);
    anchor->SetDropped(true);
    if (RubberDrop* neighbour = anchor->Neighbour()) neighbour->SetTarget(this);
  } else {
    anchor->SetTarget(this);
    anchor->SetDropped(true);
  }
  anchor->Center(*this);
  // Runs before currentDrop changes, because it finds the pegs to free through the old value.
  CheckPreviousDrop(anchor);
  currentDrop = anchor;
  OnDropped.Raise(*this);
}

void RubberDraggable::OnItemDropMissed() { CheckPreviousDrop(nullptr); }

void RubberDraggable::CheckPreviousDrop(RubberDrop* drop) {
  RubberDrop* old = currentDrop.Get();
  if (old == nullptr || old == drop) return;
  if (Size() == Rubber::RubberSize::OneTwo) {
    if (RubberDrop* neighbour = old->Neighbour();
        neighbour != nullptr && neighbour != drop && neighbour->Target() == this) {
      // Release comes first: Clear on a peg that still has a Target would detach the band and fly
      // it home, while here it only resets the peg's flag and sprites.
      neighbour->Release();
      neighbour->Clear(false);
    }
  }
  if (old->Target() == this) old->Release();
  old->Clear(false);
  currentDrop = nullptr;
}

void RubberDraggable::DetachFromPegs() {
  RubberDrop* anchor = currentDrop.Get();
  // Forgotten before the pegs are cleared, so a second call finds no anchor and returns at once.
  currentDrop = nullptr;
  if (anchor == nullptr) return;
  if (RubberDrop* neighbour = anchor->Neighbour(); neighbour != nullptr && neighbour->Target() == this) {
    neighbour->Release();
    neighbour->Clear(true);
  }
  if (anchor->Target() == this) anchor->Release();
  anchor->Clear(true);
}

void RubberDraggable::Center(Common::Interface::UIDraggableCreator& home, float delay,
                             std::function<void()> done) {
  const engine::Handle<RubberDraggable> self(this);
  // The band cannot be caught on its way: its collider is off from this call, through the delay,
  // until the flight completes.
  if (engine::Collider2D* collider = dragCollider()) collider->SetEnabled(false);
  engine::Tween::To(transform(), engine::Prop::Position, home.transform().position(), Rubber::centerAnimTime)
      .Ease(engine::Ease::OutQuad)
      .Delay(delay)
      .OnStart([self] {
        if (RubberDraggable* band = self.Get()) band->PlaySound();
      })
      .OnComplete([self, done = std::move(done)] {
        if (RubberDraggable* band = self.Get()) {
          if (engine::Collider2D* collider = band->dragCollider()) collider->SetEnabled(true);
        }
        if (done) done();
      });
}

}  // namespace a_4_1_3::Logic
