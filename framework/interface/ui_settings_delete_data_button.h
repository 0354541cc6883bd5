#pragma once
// The settings screen's erase button: the confirmation in the message dialog with the erase button,
// which the dialog shows for this confirmation alone.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Interface {

class UISettingsDeleteDataButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettingsDeleteDataButton";
  std::string_view TypeName() const override { return kTypeName; }

  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace Common::Interface
