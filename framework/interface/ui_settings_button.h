#pragma once
// The settings hint button of the level selector: it shows the adults-only hint in the message
// dialog's settings mode, in which a held press on the dialog opens the settings; its tick shows
// whether teacher mode is on.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace Common::Interface {

class UIMessageDialog;

class UISettingsButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettingsButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the mark shown while teacher mode is on.
  engine::Handle<engine::UISprite> tickSprite;
  // Where a swipe began; nothing reads it.
  float startX = 0;

  void OnClick();
  const engine::MessageTable& Messages() const override;

  // How every settings button fills the one message dialog: title and text from the app texts, no
  // icons, the erase button only when asked. Both flags are set each time, so that no earlier use
  // leaves the icons or the erase button showing. None when the shell has no dialog.
  static UIMessageDialog* FillDialog(std::string_view titleKey, std::string_view textKey, bool showButton);

 protected:
  void OnEnable() override;
};

}  // namespace Common::Interface
