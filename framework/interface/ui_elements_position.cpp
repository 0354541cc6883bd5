#include "framework/interface/ui_elements_position.h"

namespace Common::Interface {

void UIElementsPosition::Set(Side where) {
  engine::Object* parent = nullptr;
  switch (where) {
    case Side::Left:
      parent = leftOffset.Get();
      break;
    case Side::Right:
      parent = rightOffset.Get();
      break;
    default:
      return;
  }
  // UI rectangles keep their local placement; the position is set right after.
  object().SetParent(parent, false);
  transform().SetLocalPosition({0, 0, 0});
}

}  // namespace Common::Interface
