#pragma once
// The button that speaks: the activity puts a spoken clip (a word, a name) on it through SetClip,
// and every click plays it. It adds nothing to the plain button.

#include <string_view>

#include "framework/interface/ui_button.h"

namespace Common::Interface {

class UILocutionButton : public engine::Cloneable<UILocutionButton, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UILocutionButton";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace Common::Interface
