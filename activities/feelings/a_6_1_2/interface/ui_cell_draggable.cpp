/*
 * Ties a dragged picture to the variant it shows, the squares that accept it and its place in the
 * stack. SetId and Play reach the variant through the UICell found in Awake, while Hit decides on
 * a landing and OnItemDrop hands the picture to the square.
 */
#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable.h"

#include "activities/feelings/a_6_1_2/interface/ui_cell_droppable.h"
#include "engine/scene/object.h"

namespace a_6_1_2::Interface {

int UICellDraggable::depthCounter = 1;

void UICellDraggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(cell);
  visitor(panel);
}

void UICellDraggable::Awake() {
  cell = object().GetComponent<UICell>();
  panel = object().GetComponent<engine::UIPanel>();
}

void UICellDraggable::OnEnable() {
  UIDraggable::OnEnable();
  // Raised before use: from 1, the first picture gets depth 2 and the next 3, above it.
  ++depthCounter;
  if (auto* own = panel.Get()) own->SetDepth(depthCounter);
}

void UICellDraggable::OnDisable() {
  UIDraggable::OnDisable();
  --depthCounter;
  if (auto* own = panel.Get()) own->SetDepth(depthCounter);
}

void UICellDraggable::SetId(int value) {
  UIDraggable::SetId(value);
  if (UICell* own = cell.Get()) {
    // Shows this variant without hiding others, so they must be hidden beforehand.
    if (UICell::CellData* variant = own->GetCell(value)) variant->Toggle(true);
  }
}

bool UICellDraggable::Hit(Common::Interface::UIDroppableBase* droppable) {
  // A null droppable or one of another type casts to null and is refused.
  const auto* square = dynamic_cast<UICellDroppable*>(droppable);
  return square != nullptr && square->IsEmpty();
}

void UICellDraggable::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  if (auto* square = dynamic_cast<UICellDroppable*>(&droppable)) square->SetTarget(this);
}

void UICellDraggable::Play() {
  if (UICell* own = cell.Get()) {
    if (UICell::CellData* variant = own->GetCell(Id())) variant->Play();
  }
}

}  // namespace a_6_1_2::Interface
