/*
 * Answers the "OnClick" message by unloading the current activity toward the activity selector.
 */
#include "framework/interface/ui_return_activity_button.h"

#include "framework/interface/shell_services.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

// Does nothing without a controller or a current activity, so a click when no activity is current
// has no effect.
void UIReturnActivityButton::OnClick() {
  ActivityController* controller = ShellServices::Controller();
  if (controller == nullptr || controller->CurrentActivity() == nullptr) return;
  controller->UnloadActivity(ActivityController::ReturnMode::ActivitySelector);
}

const engine::MessageTable& UIReturnActivityButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIReturnActivityButton>(
      Behaviour::Messages(), {{"OnClick", &UIReturnActivityButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
