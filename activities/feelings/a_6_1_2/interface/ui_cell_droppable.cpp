/*
 * Turns what happens to a square into sounds and events. A drop leads to the sound, then the
 * OnDropFinished listeners, then the board's record of the last square.
 */
#include "activities/feelings/a_6_1_2/interface/ui_cell_droppable.h"

#include "activities/feelings/a_6_1_2/logic/droppables.h"
#include "engine/messages/message.h"
#include "engine/scene/object.h"

namespace a_6_1_2::Interface {

const engine::MessageTable& UICellDroppable::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UICellDroppable>(
      UIDroppable::Messages(), {{"OnDoubleClick", &UICellDroppable::OnDoubleClick}});
  return table;
}

void UICellDroppable::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDroppable::VisitReferences(visitor);
  visitor(dropAudio);
  visitor(clearAudio);
}

void UICellDroppable::OnItemDrop() {
  if (auto* source = dropAudio.Get()) source->Play();
  OnDropFinished.Raise(*this);
  // The listeners run first: on the drop that fills the board they disable undo, and this call
  // then leaves it off.
  if (auto* board = object().GetComponentInParent<Logic::Droppables>()) board->SetLastCellDroppable(this);
}

void UICellDroppable::OnItemClear() {
  if (auto* source = clearAudio.Get()) source->Play();
}

void UICellDroppable::OnDoubleClick() {
  // Squares disabled by a full board ignore the double tap.
  if (IsEmpty() || !IsEnabled()) return;
  Clear();
  OnCleared.Raise(*this);
}

}  // namespace a_6_1_2::Interface
