/*
 * Fills the menus' message dialog with one of two localised texts, chosen by the button's type,
 * and shows it. The click arrives through the message table; without menus or a dialog it does
 * nothing.
 */
#include "framework/interface/ui_intro_button.h"

#include "foundation/locale/locale_manager.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"

namespace Common::Interface {

void UIIntroButton::OnClick() {
  InterfaceManager* menus = ShellServices::Menus();
  UIMessageDialog* dialog = menus != nullptr ? menus->MessageDialog() : nullptr;
  if (dialog == nullptr) return;
  // Any type other than Credits gets the requirements title and text.
  const bool credits = type == Type::Credits;
  dialog->SetTitle(
      LocaleManager::GetText(credits ? "intro_credits_dialog_title" : "intro_requirements_dialog_title")
          .ToString());
  dialog->SetText(
      LocaleManager::GetText(credits ? "intro_credits_dialog_text" : "intro_requirements_dialog_text")
          .ToString());
  // The dialog belongs to the menus, not to this button, so both options are set on each click
  // before it is shown.
  dialog->SetShowIcons(false);
  dialog->SetShowButton(false);
  dialog->Show();
}

const engine::MessageTable& UIIntroButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<UIIntroButton>(Behaviour::Messages(), {{"OnClick", &UIIntroButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
