/*
 * Answers a press on a clip button by taking a copy from the base creator, giving it the button's
 * clip and making it the object being dragged.
 */
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable_creator.h"

#include "activities/maths/a_2_1_3/interface/ui_anim_button.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "foundation/ui/ui_camera_extensions.h"

namespace a_2_1_3::Interface {

void UIAnimDraggableCreator::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggableCreator::VisitReferences(visitor);
  visitor(button);
}

void UIAnimDraggableCreator::Awake() {
  button = object().GetComponent<UIAnimButton>();
  UIDraggableCreator::Awake();
}

engine::Transform* UIAnimDraggableCreator::Create() {
  engine::Transform* item = Get();
  if (item == nullptr) return nullptr;
  if (auto* copy = item->object().GetComponent<UIAnimDraggable>()) {
    // Without a button the copy falls back to clip 0.
    const int clip = button.Get() != nullptr ? button.Get()->Id() : 0;
    copy->SetId(clip);
    copy->SetValue(clip);
  }
  // The press began on the button, so the drag has to be passed to the copy for it to follow the
  // finger.
  UICameraExtensions::SetDraggable(engine::UICamera::current(), item->object());
  return item;
}

}  // namespace a_2_1_3::Interface
