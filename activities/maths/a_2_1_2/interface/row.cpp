/*
 * Shapes one row around its gap. The activity gives the slot an identifier, then CompleteRow hides
 * the matching picture and moves the slot there; RestoreFirstMissing has to undo this before the
 * next deal.
 */
#include "activities/maths/a_2_1_2/interface/row.h"

#include "engine/scene/object.h"

namespace a_2_1_2::Interface {

void Row::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(background);
  visitor(grid);
  visitor(dragCharacters);
  visitor(dropCharacter);
}

// Once is enough for the colliders: neither ResetDragCharacter nor Show turns them on again.
void Row::Start() {
  for (const auto& handle : dragCharacters) {
    if (DragCharacter* picture = handle.Get()) {
      picture->HideTutorialItem();
      picture->ShowCross(false);
      picture->EnableCollider(false);
    }
  }
}

void Row::Show() {
  for (const auto& handle : dragCharacters) {
    if (DragCharacter* picture = handle.Get()) picture->Show();
  }
  if (DropCharacter* slot = dropCharacter.Get()) slot->Show();
  if (auto* sprite = background.Get()) sprite->SetEnabled(true);
}

void Row::Hide() {
  for (const auto& handle : dragCharacters) {
    if (DragCharacter* picture = handle.Get()) picture->Hide();
  }
  if (auto* sprite = background.Get()) sprite->SetEnabled(false);
}

void Row::CompleteRow() {
  DropCharacter* slot = dropCharacter.Get();
  if (slot == nullptr) return;
  int place = -1;
  for (const auto& handle : dragCharacters) {
    DragCharacter* picture = handle.Get();
    if (picture == nullptr || picture->Identifier() != slot->Identifier()) continue;
    if (place < 0) place = picture->object().GetSiblingIndex();
    picture->object().SetActive(false);
  }
  // The gap shows where the missing animal belongs in the row's order: just before its picture.
  if (place >= 0) {
    // Taking the slot out shifts later siblings down by one. With the slot at 2 and the picture at
    // 4, the picture slides to 3, so the slot goes to 3; with the slot at 5 and the picture at 2
    // nothing before it shifts, and 2 is right.
    const int from = slot->object().GetSiblingIndex();
    slot->object().SetSiblingIndex(from < place ? place - 1 : place);
  }
  Reposition();
}

void Row::RestoreFirstMissing() {
  for (const auto& handle : dragCharacters) {
    DragCharacter* picture = handle.Get();
    if (picture != nullptr && !picture->object().activeSelf()) {
      picture->object().SetActive(true);
      break;
    }
  }
  Reposition();
}

void Row::Reposition() {
  if (auto* layout = grid.Get()) layout->Reposition();
}

}  // namespace a_2_1_2::Interface
