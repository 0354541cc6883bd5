/*
 * Puts the help text into the shared dialog through UISettingsButton::FillDialog and opens it with
 * Show rather than ShowSettings, so a click here does not ask for the settings mode.
 */
#include "framework/interface/ui_settings_dialog_button.h"

#include "framework/interface/ui_message_dialog.h"
#include "framework/interface/ui_settings_button.h"

namespace Common::Interface {

void UISettingsDialogButton::OnClick() {
  if (UIMessageDialog* dialog =
          UISettingsButton::FillDialog("settings_dialog_title", "settings_dialog_text", false))
    dialog->Show();
}

const engine::MessageTable& UISettingsDialogButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UISettingsDialogButton>(
      Behaviour::Messages(), {{"OnClick", &UISettingsDialogButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
