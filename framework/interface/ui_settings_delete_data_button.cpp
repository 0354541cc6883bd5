/*
 * Turns a click into the erase confirmation: UISettingsButton::FillDialog prepares the shared
 * dialog with its erase button on, and Show opens it if there is one.
 */
#include "framework/interface/ui_settings_delete_data_button.h"

#include "framework/interface/ui_message_dialog.h"
#include "framework/interface/ui_settings_button.h"

namespace Common::Interface {

void UISettingsDeleteDataButton::OnClick() {
  if (UIMessageDialog* dialog =
          UISettingsButton::FillDialog("settings_dialog_delete_title", "settings_dialog_delete_text", true))
    dialog->Show();
}

const engine::MessageTable& UISettingsDeleteDataButton::Messages() const {
  // Built on the first call and shared by all instances.
  static const engine::MessageTable table = engine::MessageTable::For<UISettingsDeleteDataButton>(
      Behaviour::Messages(), {{"OnClick", &UISettingsDeleteDataButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
