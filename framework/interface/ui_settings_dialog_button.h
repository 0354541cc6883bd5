#pragma once
// The settings screen's help button: the screen's explanation in the message dialog,
// without the icons or the erase button.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Interface {

class UISettingsDialogButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettingsDialogButton";
  std::string_view TypeName() const override { return kTypeName; }

  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace Common::Interface
