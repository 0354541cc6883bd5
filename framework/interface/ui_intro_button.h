#pragma once
// The intro's two text buttons: the credits and the requirements, shown in the message dialog.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Interface {

class UIIntroButton : public engine::Cloneable<UIIntroButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIIntroButton";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Type { Credits = 0, Requirements = 1 };

  // Scene value.
  Type type = Type::Credits;

  // Fills the dialog with the texts of `type`, with neither the icon grid nor the action button: a
  // flag left on by an earlier use (the settings' erase button above all) must not reach the child.
  void OnClick();

  const engine::MessageTable& Messages() const override;
};

}  // namespace Common::Interface
