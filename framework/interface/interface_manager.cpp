/*
 * Forwards requests from the activity logic to the menu screens through scene handles, and sets or
 * tweens widget colours. Each handle is looked up at the moment of use, so a request whose screen
 * is unset or gone does nothing and reports nothing. The manager registers itself on waking and
 * withdraws on destruction, which lets callers find it without creating one.
 */
#include "framework/interface/interface_manager.h"

#include "engine/tween/tweenable.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/ui_activity_selector.h"
#include "framework/interface/ui_base_screen.h"
#include "framework/interface/ui_exit_confirmation.h"
#include "framework/interface/ui_header.h"
#include "framework/interface/ui_intro.h"
#include "framework/interface/ui_level_selector.h"

namespace Common::Interface {

InterfaceManager* InterfaceManager::Current() { return current_.Get(); }

UIIntro* InterfaceManager::Intro() const { return intro.Get(); }
UILevelSelector* InterfaceManager::LevelSelector() const { return levelSelector.Get(); }
UIBaseScreen* InterfaceManager::Settings() const { return settings.Get(); }
UIHeader* InterfaceManager::Header() const { return header.Get(); }
UIActivitySelector* InterfaceManager::ActivitySelector() const { return activitySelector.Get(); }
UIBaseScreen* InterfaceManager::Report() const { return report.Get(); }
UIExitConfirmation* InterfaceManager::ExitConfirmation() const { return exitConfirmation.Get(); }

void InterfaceManager::AnimateWidgetColor(engine::UIWidget& widget, engine::Color color, float animTime) {
  // The comparison is exact: 0 sets the colour now, while -1, 0.01 and 2 all lead to the same 0.5
  // s tween below.
  if (animTime == 0) {
    widget.SetColor(color);
    return;
  }
  UIExtensions::Animate(widget, kColorAnimTime, engine::Prop::Color, color);
}

void InterfaceManager::AnimateBackground(engine::Color color, float animTime) {
  if (engine::UIWidget* b = background.Get()) AnimateWidgetColor(*b, color, animTime);
}

void InterfaceManager::Load() {
  if (UIIntro* screen = intro.Get()) screen->Show();
}

Common::Logic::ILoadingSettings* InterfaceManager::LoadingSettings() {
  // The cast gives null both for an empty handle and for a component that lacks the interface, so
  // callers must check the result.
  return dynamic_cast<Common::Logic::ILoadingSettings*>(loadingSettings.Get());
}

void InterfaceManager::ChangeHeaderMode(Common::Logic::HeaderMode mode) {
  if (UIHeader* h = header.Get()) {
    // Every mode other than Button is shown as Title, so a value added to the logic's enum would
    // land there too.
    h->ChangeMode(mode == Common::Logic::HeaderMode::Button ? UIHeader::Mode::Button : UIHeader::Mode::Title);
  }
}

void InterfaceManager::HideHeader() {
  if (UIHeader* h = header.Get()) h->Hide();
}

void InterfaceManager::ReturnToActivitiesSelector() {
  if (UIHeader* h = header.Get()) h->ReturnToActivitiesSelector();
}

void InterfaceManager::ShowActivitySelector() {
  if (UIActivitySelector* s = activitySelector.Get()) s->Show();
}

void InterfaceManager::HideActivitySelector(bool fast) {
  if (UIActivitySelector* s = activitySelector.Get()) s->Hide(fast);
}

void InterfaceManager::ShowLevelSelector() {
  if (UILevelSelector* s = levelSelector.Get()) s->Show();
}

void InterfaceManager::HideLevelSelector() {
  if (UILevelSelector* s = levelSelector.Get()) s->Hide();
}

void InterfaceManager::HideCloseButton() {
  if (UIAnimatedWindow* w = closeButton.Get()) w->Hide();
}

void InterfaceManager::ShowSettingsScreen() {
  if (UIBaseScreen* s = settings.Get()) s->Show();
}

void InterfaceManager::Awake() {
  Singleton<InterfaceManager>::Awake();
  // The latest manager to wake becomes the current one, replacing an earlier one.
  current_ = this;
}

void InterfaceManager::OnDestroy() {
  Singleton<InterfaceManager>::OnDestroy();
  // Only the registered manager clears the entry. If A wakes and then B, destroying A leaves B
  // current.
  if (current_.Get() == this) current_.Reset();
}

}  // namespace Common::Interface
