#pragma once
// The print button of the activities that print what the child made: as the plain print button, it
// hides itself, since the app offers no printing.

#include <string_view>

#include "framework/interface/ui_print_button.h"

namespace Common::Interface {

class UICapturePrintButton : public engine::Cloneable<UICapturePrintButton, UIPrintButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UICapturePrintButton";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace Common::Interface
