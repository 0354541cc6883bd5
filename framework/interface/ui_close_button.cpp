/*
 * Turns a click into either the exit confirmation or an immediate quit, and keeps the button's
 * flag, collider and alpha in step. The confirmation is looked up through the shell services on
 * each click, so no handle to it is kept here.
 */
#include "framework/interface/ui_close_button.h"

#include "engine/display/platform.h"
#include "engine/scene/object.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_exit_confirmation.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

namespace {
constexpr float kDimmedAlpha = 0.5f;
}

void UICloseButton::SetIsEnabled(bool enabled) {
  // Stored apart from the collider, so IsEnabled gives the right answer even when the object has
  // none.
  isEnabled = enabled;
  if (engine::BoxCollider2D* collider = bCollider.Get()) collider->SetEnabled(enabled);
  if (engine::UIWidget* w = widget.Get()) w->SetAlpha(enabled ? 1.f : kDimmedAlpha);
}

void UICloseButton::OnClick() {
  InterfaceManager* menus = ShellServices::Menus();
  UIExitConfirmation* confirmation = menus != nullptr ? menus->ExitConfirmation() : nullptr;
  // A confirmation that has no window counts as not open.
  const bool confirmationOpen =
      confirmation != nullptr && confirmation->Window() != nullptr && confirmation->Window()->IsVisible();
  // A second click while the question is on screen is taken as a yes.
  if (!Common::Logic::ActivityController::Initialized() || confirmation == nullptr || confirmationOpen) {
    Close();
    return;
  }
  confirmation->Show();
}

void UICloseButton::Close() { engine::RequestQuit(); }

void UICloseButton::Awake() {
  bCollider = object().GetComponent<engine::BoxCollider2D>();
  widget = object().GetComponentInParent<engine::UIWidget>();
}

const engine::MessageTable& UICloseButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<UICloseButton>(Behaviour::Messages(), {{"OnClick", &UICloseButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
