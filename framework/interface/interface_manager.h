#pragma once
// The shell's holder of every menu screen, of the shared background and of the menu close button's
// window; it tweens widget colours for the screens and is how the activity logic reaches the menus.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_widget.h"
#include "foundation/loaders/singleton.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/interface/ui_activity_loading_screen.h"
#include "framework/interface/ui_message_dialog.h"
#include "framework/logic/shell_menus.h"

namespace Common::Interface {

class UIActivitySelector;
class UIBaseScreen;
class UIExitConfirmation;
class UIHeader;
class UIIntro;
class UILevelSelector;

class InterfaceManager : public Singleton<InterfaceManager>, public Common::Logic::IShellMenus {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.InterfaceManager";
  // Duration of every colour tween, whatever the caller asks.
  static constexpr float kColorAnimTime = 0.5f;

  // Scene values, in the order the shell sets them.
  engine::Handle<engine::UIWidget> background;
  engine::Handle<UIIntro> intro;
  engine::Handle<UILevelSelector> levelSelector;
  // The teacher's settings screen and the report screen: any screen component on their objects.
  engine::Handle<UIBaseScreen> settings;
  engine::Handle<UIHeader> header;
  engine::Handle<UIActivitySelector> activitySelector;
  engine::Handle<UIActivityLoadingScreen> activityLoadingScreen;
  engine::Handle<UIBaseScreen> report;
  engine::Handle<UIMessageDialog> messageDialog;
  engine::Handle<UIExitConfirmation> exitConfirmation;
  // The window holding the menu close button.
  engine::Handle<UIAnimatedWindow> closeButton;
  // The indicator of the teacher's hold-to-open gesture: a component implementing
  // Common::Logic::ILoadingSettings.
  engine::Handle<engine::Component> loadingSettings;

  // The live interface manager, or none (never created by asking, unlike Instance()).
  static InterfaceManager* Current();

  UIIntro* Intro() const;
  UILevelSelector* LevelSelector() const;
  UIBaseScreen* Settings() const;
  UIHeader* Header() const;
  UIActivitySelector* ActivitySelector() const;
  UIActivityLoadingScreen* ActivityLoadingScreen() const { return activityLoadingScreen.Get(); }
  UIBaseScreen* Report() const;
  UIExitConfirmation* ExitConfirmation() const;
  UIAnimatedWindow* CloseButton() const { return closeButton.Get(); }

  // `animTime` exactly 0 sets the colour at once; any other value tweens "color" over
  // kColorAnimTime (callers pass -1 for animated).
  static void AnimateWidgetColor(engine::UIWidget& widget, engine::Color color, float animTime);
  void AnimateBackground(engine::Color color, float animTime);
  // Shows the intro screen.
  void Load();

  // What the activity logic asks of the menus.
  UIActivityLoadingScreen* LoadingScreen() override { return activityLoadingScreen.Get(); }
  UIMessageDialog* MessageDialog() override { return messageDialog.Get(); }
  Common::Logic::ILoadingSettings* LoadingSettings() override;
  void ChangeHeaderMode(Common::Logic::HeaderMode mode) override;
  void HideHeader() override;
  void ReturnToActivitiesSelector() override;
  void ShowActivitySelector() override;
  void HideActivitySelector(bool fast) override;
  void ShowLevelSelector() override;
  void HideLevelSelector() override;
  void HideCloseButton() override;
  void ShowSettingsScreen() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<InterfaceManager> current_;
};

}  // namespace Common::Interface
