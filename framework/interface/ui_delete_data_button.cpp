/*
 * Resets the report, then hides the message dialog, finding both through the shell services at the
 * click. The steps are independent: without a report the dialog still closes, and without menus or
 * a dialog the report is still reset.
 */
#include "framework/interface/ui_delete_data_button.h"

#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_message_dialog.h"
#include "framework/logic/report_controller.h"

namespace Common::Interface {

void UIDeleteDataButton::OnClick() {
  if (Common::Logic::ReportController* report = ShellServices::Report()) report->DoReset();
  InterfaceManager* menus = ShellServices::Menus();
  if (UIMessageDialog* dialog = menus != nullptr ? menus->MessageDialog() : nullptr) dialog->Hide();
}

const engine::MessageTable& UIDeleteDataButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIDeleteDataButton>(
      Behaviour::Messages(), {{"OnClick", &UIDeleteDataButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
