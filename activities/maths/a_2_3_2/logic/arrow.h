#pragma once
// An arrow of the pager of sums: a plain button, switched on by the flock that arrives last.

#include <string_view>

#include "framework/interface/ui_button.h"

namespace a_2_3_2::Logic {

class Arrow : public engine::Cloneable<Arrow, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_2.Logic.Arrow";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace a_2_3_2::Logic
