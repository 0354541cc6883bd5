/*
 * Decides when a source gives out its picture and which picture the copies carry. Awake finds the
 * source's own cell, whose id Start uses to show the right variant and Create passes on to the
 * copy made by the base class. Presses reach the base class only through the enabled check in
 * OnPress.
 */
#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable_creator.h"

#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable.h"
#include "activities/feelings/a_6_1_2/logic/activity_6_1_2.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_6_1_2::Interface {

void UICellDraggableCreator::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggableCreator::VisitReferences(visitor);
  visitor(activity);
  visitor(panel);
  visitor(cell);
}

void UICellDraggableCreator::Awake() {
  UIDraggableCreator::Awake();
  cell = object().GetComponent<UICell>();
  // Going through the setter makes the dimming agree with the scene's flag from the outset.
  SetIsEnabled(isEnabled);
}

void UICellDraggableCreator::Start() {
  if (UICell* own = cell.Get()) {
    if (UICell::CellData* variant = own->GetCell(own->Id())) variant->Show();
  }
}

void UICellDraggableCreator::SetIsEnabled(bool enabled) {
  isEnabled = enabled;
  if (auto* look = panel.Get()) {
    UIExtensions::Animate(*look, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : kDisabledAlpha);
  }
}

void UICellDraggableCreator::OnPress(bool pressed) {
  if (!isEnabled) return;
  if (pressed) {
    if (auto* owner = activity.Get()) owner->HideDragTutorialItem();
  }
  UIDraggableCreator::OnPress(pressed);
}

engine::Transform* UICellDraggableCreator::Create() {
  engine::Transform* item = UIDraggableCreator::Create();
  if (item == nullptr) return nullptr;
  if (auto* picture = item->object().GetComponent<UICellDraggable>()) {
    const UICell* own = cell.Get();
    // Without a cell the copy gets id 0, which no picture here has, since BuildSources counts from
    // 1.
    picture->SetId(own != nullptr ? own->Id() : 0);
  }
  return item;
}

}  // namespace a_6_1_2::Interface
