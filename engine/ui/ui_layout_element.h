#pragma once
// The width a child asks of the horizontal layout that holds it, when its own widget's or label's
// width is not the one to lay out by.

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class UILayoutElement : public Cloneable<UILayoutElement, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UILayoutElement";
  std::string_view TypeName() const override { return kTypeName; }

  // UI units; below 0: none, the layout measures the child itself.
  float preferredWidth = -1;
};

}  // namespace engine
