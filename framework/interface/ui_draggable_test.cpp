/*
 * Both outcomes of a drag, a hit on a target and a miss, end in one info line in the log.
 */
#include "framework/interface/ui_draggable_test.h"

#include <string>

#include "engine/log/log.h"
#include "framework/interface/ui_droppable_base.h"

namespace Common::Interface {

void UIDraggableTest::OnItemDrop(UIDroppableBase& droppable) {
  engine::log::Info("DROP: " + droppable.object().name() + " " + std::to_string(droppable.Id()));
}

void UIDraggableTest::OnItemDropMissed() { engine::log::Info("MISSED"); }

}  // namespace Common::Interface
