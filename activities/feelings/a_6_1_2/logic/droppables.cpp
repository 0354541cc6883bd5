/*
 * Keeps one square in memory and the undo button in step with it. A drop stores the square and
 * enables the button; undoing empties that square, forgets it and disables the button, so undo
 * reaches back one drop.
 */
#include "activities/feelings/a_6_1_2/logic/droppables.h"

#include "activities/feelings/a_6_1_2/interface/remove_button.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_droppable.h"
#include "activities/feelings/a_6_1_2/logic/droppables_pooleable.h"

namespace a_6_1_2::Logic {

void Droppables::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(removeButton);
  visitor(pool);
  visitor(lastCellDroppable);
}

Interface::UICellDroppable* Droppables::LastCellDroppable() const { return lastCellDroppable.Get(); }

void Droppables::SetLastCellDroppable(Interface::UICellDroppable* cell) {
  lastCellDroppable = cell;
  // Without a pool the board counts as not full.
  const DroppablesPooleable* board = pool.Get();
  if (board != nullptr && board->Completed()) return;  // the full board keeps undo off
  if (auto* button = removeButton.Get()) button->SetIsEnabled(true);
}

void Droppables::ClearLastCellDropped() {
  if (Interface::UICellDroppable* cell = lastCellDroppable.Get()) {
    cell->Clear();
    // Once forgotten, the square cannot be cleared by a second call.
    lastCellDroppable = nullptr;
    if (auto* button = removeButton.Get()) button->SetIsEnabled(false);
  }
}

}  // namespace a_6_1_2::Logic
