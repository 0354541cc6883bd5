/*
 * Fills the shared message dialog from two text keys and, on a click, opens it in settings mode.
 * FillDialog is static, so other buttons prepare the same dialog through it and then choose how to
 * show it. OnEnable sets the tick from teacher mode.
 */
#include "framework/interface/ui_settings_button.h"

#include "engine/scene/object.h"
#include "foundation/locale/locale_manager.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_message_dialog.h"

namespace Common::Interface {

UIMessageDialog* UISettingsButton::FillDialog(std::string_view titleKey, std::string_view textKey,
                                              bool showButton) {
  InterfaceManager* menus = ShellServices::Menus();
  UIMessageDialog* dialog = menus != nullptr ? menus->MessageDialog() : nullptr;
  // Callers test for null and then do nothing, so a click without menus or a dialog has no effect.
  if (dialog == nullptr) return nullptr;
  dialog->SetTitle(LocaleManager::GetText(titleKey).ToString());
  dialog->SetText(LocaleManager::GetText(textKey).ToString());
  dialog->SetShowIcons(false);
  dialog->SetShowButton(showButton);
  return dialog;
}

void UISettingsButton::OnEnable() {
  // Read on enabling only; nothing in this class follows a change of teacher mode made while the
  // button stays enabled.
  if (engine::UISprite* tick = tickSprite.Get()) tick->object().SetActive(ShellServices::TeacherModeOn());
}

void UISettingsButton::OnClick() {
  if (UIMessageDialog* dialog =
          FillDialog("settings_dialog_enable_title", "settings_dialog_enable_text", false))
    dialog->ShowSettings(false, false);
}

const engine::MessageTable& UISettingsButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UISettingsButton>(
      Behaviour::Messages(), {{"OnClick", &UISettingsButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
