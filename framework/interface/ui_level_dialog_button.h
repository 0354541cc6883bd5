#pragma once
// The level selector's help button: the levels explained in the message dialog.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Interface {

class UILevelDialogButton : public engine::Cloneable<UILevelDialogButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UILevelDialogButton";
  std::string_view TypeName() const override { return kTypeName; }

  void OnClick();

  const engine::MessageTable& Messages() const override;
};

}  // namespace Common::Interface
