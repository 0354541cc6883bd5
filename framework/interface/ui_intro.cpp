/*
 * Holds the content invisible until the activity list is there, then cross-fades from the loading
 * indicator to it. Start either calls Init directly, when the controller has already loaded, or
 * leaves it to the OnLoaded event. The start button then swaps this screen for the level selector.
 */
#include "framework/interface/ui_intro.h"

#include "engine/tween/tweenable.h"
#include "engine/ui/ui_event_listener.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

void UIIntro::Show() {
  UIBaseScreen::Show();
  if (engine::Object* close = closeButton.Get()) close->SetActive(false);
}

void UIIntro::Hide() {
  UIBaseScreen::Hide();
  if (engine::Object* close = closeButton.Get()) close->SetActive(true);
}

void UIIntro::OnButtonClick() {
  Hide();
  InterfaceManager* menus = ShellServices::Menus();
  if (UILevelSelector* levels = menus != nullptr ? menus->LevelSelector() : nullptr) levels->Show();
}

void UIIntro::Init() {
  // Makes a repeated call harmless: the fades start once, whether Init comes from Start, the event
  // or another caller.
  if (initialized_) return;
  initialized_ = true;
  listLoaded_.Disconnect();
  if (engine::UIWidget* indicator = loadingIndicator.Get()) {
    // The parent is switched off in the callback, once the 0.5 second fade is over; doing it at
    // once would cut the fade short. The handle covers a container destroyed meanwhile.
    engine::Handle<engine::Object> container = indicator->object().parent();
    UIExtensions::Animate(*indicator, kFadeTime, engine::Prop::Alpha, 0.f, [container] {
      if (engine::Object* o = container.Get()) o->SetActive(false);
    });
  }
  if (engine::UIPanel* content = contentPanel.Get()) {
    UIExtensions::Animate(*content, kFadeTime, engine::Prop::Alpha, 1.f);
  }
}

void UIIntro::Awake() {
  UIBaseScreen::Awake();
  // Gives the fade in Init its starting point, from alpha 0 to 1.
  if (engine::UIPanel* content = contentPanel.Get()) content->SetAlpha(0);
  if (engine::Object* start = button.Get()) {
    engine::Handle<UIIntro> self(this);
    engine::UIEventListener::Get(*start).SetOnClick([self](engine::Object&) {
      if (auto* intro = self.Get()) intro->OnButtonClick();
    });
  }
}

void UIIntro::Start() {
  UIBaseScreen::Start();
  ActivityController* controller = ShellServices::Controller();
  // Without a controller nothing here calls Init, so the content stays at alpha 0 unless another
  // caller does.
  if (controller == nullptr) return;
  if (controller->Loaded()) {
    Init();
    return;
  }
  engine::Handle<UIIntro> self(this);
  listLoaded_ = controller->OnLoaded.Connect([self](ActivityController&) {
    if (auto* intro = self.Get()) intro->Init();
  });
}

}  // namespace Common::Interface
