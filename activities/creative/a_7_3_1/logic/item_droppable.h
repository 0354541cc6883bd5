#pragma once
// One place of a container's grid: it holds one picture. Its collider stays off, so only the
// container itself catches a drop; the place is where the picture then settles.

#include <string_view>

#include "activities/creative/a_7_3_1/logic/item_draggable.h"
#include "framework/interface/ui_droppable.h"

namespace a_7_3_1::Logic {

class ItemDroppable : public engine::Cloneable<ItemDroppable, Common::Interface::UIDroppable<ItemDraggable>> {
 public:
  static constexpr std::string_view kTypeName = "a_7_3_1.Logic.ItemDroppable";
  std::string_view TypeName() const override { return kTypeName; }

  float colliderWidth = 0;
  float colliderHeight = 0;

  void Init(int placeId) { id = placeId; }

 protected:
  void OnItemDrop() override {}
  void OnItemClear() override {}
};

}  // namespace a_7_3_1::Logic
