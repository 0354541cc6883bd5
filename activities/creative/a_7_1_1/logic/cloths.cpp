/*
 * Turns one row of clothes and keeps track of the piece worn from it. The id of the first slot is
 * the row's position: an arrow reads it, steps it by one with wrapping, refills all the slots from
 * there and then puts the marker back. `selected` is written by SheepCloth on a tap and outlives
 * the turning, so a worn piece may be out of view. ReadRanges has to come before Init, and Init
 * before the first turn.
 */
#include "activities/creative/a_7_1_1/logic/cloths.h"

#include "activities/creative/a_7_1_1/logic/activity_7_1_1.h"
#include "activities/creative/a_7_1_1/logic/sheep_cloth.h"
#include "engine/random/random.h"
#include "engine/ui/ui_event_listener.h"

namespace a_7_1_1::Logic {

void Cloths::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(previousButton);
  visitor(nextButton);
  visitor(sheepCloths);
  visitor(arrowSound);
  visitor(widget);
}

void Cloths::Start() {
  // The listeners live on the arrows and call through a handle: nothing to disconnect.
  engine::Handle<Cloths> self(this);
  if (engine::Object* previous = previousButton.Get()) {
    engine::UIEventListener::Get(*previous).onClick.Connect([self](engine::Object& sender) {
      if (Cloths* row = self.Get()) row->OnPreviousClick(sender);
    });
  }
  if (engine::Object* next = nextButton.Get()) {
    engine::UIEventListener::Get(*next).onClick.Connect([self](engine::Object& sender) {
      if (Cloths* row = self.Get()) row->OnNextClick(sender);
    });
  }
}

void Cloths::ReadRanges() {
  if (const Activity_7_1_1* owner = activity.Get()) {
    const auto range = owner->RowRange(id);
    minCloth = range.first;
    maxCloth = range.second;
  }
}

void Cloths::Init() {
  widget = object().GetComponent<engine::UIWidget>();
  selected = -1;
  SelectionStatesOff();
  // A row without pieces takes no taps; the colliders are set both ways because Init runs again
  // for each new dressing.
  for (const auto& handle : sheepCloths) {
    if (SheepCloth* slot = handle.Get()) slot->SetColliderEnabled(HasPieces());
  }
  if (!HasPieces()) {
    for (const auto& handle : sheepCloths) {
      if (SheepCloth* slot = handle.Get()) slot->SetImage(-1);
    }
    return;
  }
  // The bound is one past the last position so that the last piece can be the start too: a range 4
  // to 7 asks for Range(4, 8).
  Fill(engine::random::Range(minCloth, maxCloth + 1));
}

// Expects `first` within the range, since only the step below minCloth wraps. With the range 4 to
// 7 and first 5, three slots show 5, 4 and 7. A row with fewer pieces than slots repeats them: 8
// to 9 from 8 gives 8, 9, 8.
void Cloths::Fill(int first) {
  int position = first;
  for (const auto& handle : sheepCloths) {
    if (SheepCloth* slot = handle.Get()) {
      slot->SetImage(position);
      slot->SetId(position);
    }
    // Steps even past a missing slot, so the others keep their places in the sequence.
    --position;
    if (position < minCloth) position = maxCloth;
  }
}

void Cloths::SelectionStatesOff() {
  for (const auto& handle : sheepCloths) {
    if (SheepCloth* slot = handle.Get()) slot->SelectionState(false);
  }
}

// Run after Fill, when the slots have their new ids. If the worn piece is out of view no marker is
// lit, but `selected` and the sheep stay as they are; where a piece shows twice, the first slot
// gets the marker.
void Cloths::MoveSelection() {
  if (selected == -1) return;
  SelectionStatesOff();
  for (const auto& handle : sheepCloths) {
    if (SheepCloth* slot = handle.Get(); slot != nullptr && slot->Id() == selected) {
      slot->SelectionState(true);
      return;
    }
  }
}

void Cloths::OnPreviousClick(engine::Object& /*sender*/) {
  if (auto* source = arrowSound.Get()) source->Play();
  if (!HasPieces() || sheepCloths.empty() || sheepCloths.front().Get() == nullptr) return;
  const int first = sheepCloths.front()->Id();
  // From the range's first position it goes on at the last: with 4 to 7, a front slot at 4 turns
  // to 7.
  Fill(first - 1 < minCloth ? maxCloth : first - 1);
  MoveSelection();
}

void Cloths::OnNextClick(engine::Object& /*sender*/) {
  if (auto* source = arrowSound.Get()) source->Play();
  if (!HasPieces() || sheepCloths.empty() || sheepCloths.front().Get() == nullptr) return;
  const int first = sheepCloths.front()->Id();
  Fill(first + 1 > maxCloth ? minCloth : first + 1);
  MoveSelection();
}

}  // namespace a_7_1_1::Logic
