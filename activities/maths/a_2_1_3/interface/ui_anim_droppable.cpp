/*
 * Passes a slot's drops and clears on to the frame controller, which keeps the sequence.
 */
#include "activities/maths/a_2_1_3/interface/ui_anim_droppable.h"

#include "activities/maths/a_2_1_3/logic/frame_controller.h"

namespace a_2_1_3::Interface {

void UIAnimDroppable::OnItemDrop() {
  UIAnimDraggable* copy = Target();
  if (copy == nullptr) return;
  // Set before the copy joins, so the controller already finds its place in the order.
  copy->SetIndex(Id());
  if (auto* controller = Logic::FrameController::Instance()) controller->AddDraggable(*copy);
}

void UIAnimDroppable::OnItemClear() {
  UIAnimDraggable* copy = Target();
  if (copy == nullptr) return;
  if (auto* controller = Logic::FrameController::Instance()) controller->RemoveDraggable(*copy);
}

}  // namespace a_2_1_3::Interface
