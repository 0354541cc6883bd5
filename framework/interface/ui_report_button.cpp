/*
 * Opens the report on a click and moves the button between two x positions. The click slides it to
 * hiddenPosX; the way back hangs on the report window's OnHide, so it returns however the window
 * was closed.
 */
#include "framework/interface/ui_report_button.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_base_screen.h"

namespace Common::Interface {

void UIReportButton::OnClick() {
  InterfaceManager* menus = ShellServices::Menus();
  UIBaseScreen* report = menus != nullptr ? menus->Report() : nullptr;
  if (report == nullptr) return;
  report->Show();
  Slide(hiddenPosX);
}

// Stops a slide still under way, so that closing the report quickly doesn't leave two tweens
// driving x in opposite directions.
void UIReportButton::Slide(float x) {
  engine::Tween::KillAll(object());
  // Real time, as every menu moves.
  engine::Tween::To(object(), engine::Prop::LocalPositionX, x, AnimTime).Unscaled();
}

// The resting place has to be read before the first slide changes it.
void UIReportButton::Awake() { defaultPosX = transform().localPosition().x; }

void UIReportButton::Start() {
  InterfaceManager* menus = ShellServices::Menus();
  UIBaseScreen* report = menus != nullptr ? menus->Report() : nullptr;
  UIAnimatedWindow* window = report != nullptr ? report->Window() : nullptr;
  if (window == nullptr) return;
  engine::Handle<UIReportButton> self(this);
  reportHidden_ = window->OnHide.Connect([self](UIWindow&) {
    if (auto* button = self.Get()) button->Slide(button->defaultPosX);
  });
}

// Lets the "OnClick" message reach the method by name, on top of the base class's messages.
const engine::MessageTable& UIReportButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIReportButton>(
      Behaviour::Messages(), {{"OnClick", &UIReportButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
