#pragma once
// A palette arrow: a button whose holding the palette listens to; it has no behaviour of its own.

#include <string_view>

#include "framework/interface/ui_button.h"

namespace a_3_2_2::Logic {

class SliderButton : public engine::Cloneable<SliderButton, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.SliderButton";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace a_3_2_2::Logic
