#pragma once
// Docks an element on the left or the right side of the screen by making one of two offset objects
// its parent.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Common::Interface {

class UIElementsPosition : public engine::Cloneable<UIElementsPosition, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIElementsPosition";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Side { Left = 0, Right = 1 };

  // Scene values. Nothing reads `side`: callers pass the side to Set.
  Side side = Side::Left;
  engine::Handle<engine::Object> leftOffset;
  engine::Handle<engine::Object> rightOffset;

  // The element goes under that side's offset, at its origin. Any other value does nothing.
  void Set(Side where);

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(leftOffset);
    visitor(rightOffset);
  }
};

}  // namespace Common::Interface
