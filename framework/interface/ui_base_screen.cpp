#include "framework/interface/ui_base_screen.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"

namespace Common::Interface {

void UIBaseScreen::OnShow(UIWindow& /*sender*/) {}

void UIBaseScreen::OnHide(UIWindow& /*sender*/) {}

bool UIBaseScreen::CanReturn() {
  if (!engine::Input::Current().GetKeyUp(engine::KeyCode::Escape)) return false;
  const UIAnimatedWindow* w = window.Get();
  if (w == nullptr || !w->IsVisible() || w->IsAnimating()) return false;
  return !ShellServices::LoadUnderWay();
}

void UIBaseScreen::OnReturn() { Hide(); }

void UIBaseScreen::Show() {
  if (changeBackground) {
    if (InterfaceManager* menus = ShellServices::Menus()) menus->AnimateBackground(backgroundColor, -1);
  }
  if (UIAnimatedWindow* w = window.Get()) w->Show();
}

void UIBaseScreen::Hide() {
  if (UIAnimatedWindow* w = window.Get()) w->Hide();
}

void UIBaseScreen::Awake() {
  window = object().GetComponent<UIAnimatedWindow>();
  // At creation rather than before the first frame: a screen that starts hidden is switched off by its
  // window's start-up hide and would only run its first-frame hook once shown, a frame late.
  if (changeBackground && startsSelected) {
    if (InterfaceManager* menus = ShellServices::Menus()) menus->AnimateBackground(backgroundColor, 0);
  }
  UIAnimatedWindow* w = window.Get();
  if (w == nullptr) {
    engine::log::Error("'" + object().name() + "' is a screen without a UIAnimatedWindow on its object");
    return;
  }
  engine::Handle<UIBaseScreen> self(this);
  shown_ = w->OnShow.Connect([self](UIWindow& sender) {
    if (auto* screen = self.Get()) screen->OnShow(sender);
  });
  hidden_ = w->OnHide.Connect([self](UIWindow& sender) {
    if (auto* screen = self.Get()) screen->OnHide(sender);
  });
}

void UIBaseScreen::Start() {}

void UIBaseScreen::Update() {
  if (CanReturn()) OnReturn();
}

}  // namespace Common::Interface
