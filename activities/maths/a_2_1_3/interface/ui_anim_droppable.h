#pragma once
// A frame slot of the clip sequence: its id is its place in the playing order, 0 to 3.

#include <string_view>

#include "activities/maths/a_2_1_3/interface/ui_anim_draggable.h"
#include "framework/interface/ui_droppable.h"

namespace a_2_1_3::Interface {

class UIAnimDroppable
    : public engine::Cloneable<UIAnimDroppable, Common::Interface::UIDroppable<UIAnimDraggable>> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_3.Interface.UIAnimDroppable";
  std::string_view TypeName() const override { return kTypeName; }

 protected:
  // The copy takes the slot's place in the order and joins the sequence; a cleared one leaves it.
  void OnItemDrop() override;
  void OnItemClear() override;
};

}  // namespace a_2_1_3::Interface
