#pragma once
// The monster's print button: printing is not offered, so it hides itself when created.

#include <string_view>

#include "framework/interface/ui_print_button.h"

namespace a_7_2_3::Interface {

class UIMonsterPrintButton
    : public engine::Cloneable<UIMonsterPrintButton, Common::Interface::UIPrintButton> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_3.Interface.UIMonsterPrintButton";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace a_7_2_3::Interface
