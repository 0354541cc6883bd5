#pragma once
// The plain drop target: holds any draggable piece and does nothing more when one is dropped or
// cleared.

#include <string_view>

#include "framework/interface/ui_droppable.h"

namespace Common::Interface {

class UIDefaultDroppable : public engine::Cloneable<UIDefaultDroppable, UIDroppable<UIDraggable>> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIDefaultDroppable";
  std::string_view TypeName() const override { return kTypeName; }

 protected:
  void OnItemDrop() override {}
  void OnItemClear() override {}
};

}  // namespace Common::Interface
