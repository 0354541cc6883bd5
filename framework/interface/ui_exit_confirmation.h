#pragma once
// The exit confirmation behind the menu close button: yes quits the app, no closes the question.
// The back key never opens nor closes it.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_base_screen.h"

namespace Common::Interface {

class UIExitConfirmation : public UIBaseScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIExitConfirmation";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::Object> yesButton;
  engine::Handle<engine::Object> noButton;

  bool CanReturn() override { return false; }

 protected:
  void Awake() override;
};

}  // namespace Common::Interface
