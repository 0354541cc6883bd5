#pragma once
// A draggable piece that only writes its drops and misses to the log: a stand-in to try drag and drop
// in a scene without an activity's own pieces.

#include <string_view>

#include "framework/interface/ui_draggable.h"

namespace Common::Interface {

// Logs "DROP: " + the target's object name + " " + the target's Id on a drop, "MISSED" on a miss.
class UIDraggableTest : public engine::Cloneable<UIDraggableTest, UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIDraggableTest";
  std::string_view TypeName() const override { return kTypeName; }

  void OnItemDrop(UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;
};

}  // namespace Common::Interface
