/*
 * Turns a press into a piece that is already being dragged. The message table routes the press to
 * OnPress, which checks the limit, and Create takes a piece from the pool and makes it the current
 * camera's drag object. Return goes the other way, restoring the parent before the pool gets the
 * piece back.
 */
#include "framework/interface/ui_draggable_creator.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/ui_camera_extensions.h"
#include "framework/interface/ui_draggable.h"

namespace Common::Interface {

const engine::MessageTable& UIDraggableCreator::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIDraggableCreator>(
      PooleableTypedBehaviour<engine::Transform>::Messages(), {{"OnPress", &UIDraggableCreator::OnPress}});
  return table;
}

void UIDraggableCreator::Awake() {
  // Must come before the base Awake, which makes the pieces: a limit of 5 starts the pool with 5,
  // while 0 or -1 leaves initialSize as it was set.
  if (itemMaxCount > 0) initialSize = itemMaxCount;
  PooleableTypedBehaviour<engine::Transform>::Awake();
}

void UIDraggableCreator::ItemActivate(engine::Object& item) {
  for (auto* piece : item.GetComponents<UIDraggable>()) piece->SetCreator(this);
  PooleableTypedBehaviour<engine::Transform>::ItemActivate(item);
}

void UIDraggableCreator::OnPress(bool pressed) {
  if (!pressed) return;
  // Counts the piece about to be taken. With a limit of 3, 2 in use gives 3 > 3, so a piece is
  // made; 3 in use gives 4 > 3 and the press is ignored. Create itself has no such test.
  if (itemMaxCount > 0 && UsedItemCount() + 1 > itemMaxCount) return;
  Create();
}

engine::Transform* UIDraggableCreator::Create() {
  engine::Transform* item = Get();
  if (item == nullptr) return nullptr;
  UICameraExtensions::SetDraggable(engine::UICamera::current(), item->object());
  return item;
}

void UIDraggableCreator::Return(engine::Transform& item) {
  engine::Object& piece = item.object();
  if (engine::Object* home = Container(); home != nullptr && piece.parent() != home) {
    // As the pool places its copies: a UI rectangle keeps its local placement.
    piece.SetParent(home, piece.GetComponent<engine::UIWidget>() == nullptr);
  }
  PooleableTypedBehaviour<engine::Transform>::Return(item);
}

}  // namespace Common::Interface
