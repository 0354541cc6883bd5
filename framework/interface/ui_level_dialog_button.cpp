/*
 * A click fills the shared message dialog with the localized title and text of the levels and
 * opens it, and does nothing while the controller or the dialog is not there.
 */
#include "framework/interface/ui_level_dialog_button.h"

#include "foundation/locale/locale_manager.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

void UILevelDialogButton::OnClick() {
  if (!Common::Logic::ActivityController::Initialized()) return;
  InterfaceManager* menus = ShellServices::Menus();
  UIMessageDialog* dialog = menus != nullptr ? menus->MessageDialog() : nullptr;
  if (dialog == nullptr) return;
  dialog->SetTitle(LocaleManager::GetText("level_dialog_title").ToString());
  dialog->SetText(LocaleManager::GetText("level_dialog_text").ToString());
  // Both flags stay in the dialog between uses and change its height, so they are cleared here.
  dialog->SetShowIcons(false);
  dialog->SetShowButton(false);
  // Comes last, because Show measures the texts and applies the flags set above.
  dialog->Show();
}

const engine::MessageTable& UILevelDialogButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UILevelDialogButton>(
      Behaviour::Messages(), {{"OnClick", &UILevelDialogButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
