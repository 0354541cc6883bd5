/*
 * Leads back to the level selector by one of two routes. With an activity loaded, a click leaves
 * the whole change to the controller. Otherwise it hides the activity selector and shows the level
 * selector only when that window reports that it has hidden; selectorHidden_ holds the
 * subscription for that single wait.
 */
#include "framework/interface/ui_return_level_button.h"

#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_activity_selector.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

void UIReturnLevelButton::OnClick() {
  ActivityController* controller = ShellServices::Controller();
  if (controller == nullptr) return;
  if (controller->CurrentActivity() != nullptr) {
    controller->UnloadActivity(ActivityController::ReturnMode::LevelSelector);
    return;
  }
  // Under the loading screen the selector is about to be hidden by the controller itself.
  if (ShellServices::LoadUnderWay()) return;
  InterfaceManager* menus = ShellServices::Menus();
  UIActivitySelector* selector = menus != nullptr ? menus->ActivitySelector() : nullptr;
  if (selector == nullptr || selector->Window() == nullptr) return;
  engine::Handle<UIReturnLevelButton> self(this);
  // Connected before Hide is called, so the event cannot be missed even if it is raised within
  // that call. The lambda holds a handle, so a button destroyed while the window is hiding is
  // simply skipped.
  selectorHidden_ = selector->Window()->OnHide.Connect([self](UIWindow& sender) {
    if (auto* button = self.Get()) button->OnActivitySelectorHide(sender);
  });
  selector->Hide();
}

void UIReturnLevelButton::OnActivitySelectorHide(UIWindow& /*sender*/) {
  selectorHidden_.Disconnect();
  InterfaceManager* menus = ShellServices::Menus();
  if (UILevelSelector* levels = menus != nullptr ? menus->LevelSelector() : nullptr) levels->Show();
}

const engine::MessageTable& UIReturnLevelButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIReturnLevelButton>(
      Behaviour::Messages(), {{"OnClick", &UIReturnLevelButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
