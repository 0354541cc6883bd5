/*
 * Pages through the levels and hands over to the other menus on closing. Show and the arrow clicks
 * all go through UpdateScreen, which settles the page index, has Load fill the page from the
 * controller's data, refreshes the arrows and then raises OnPageChanged. The level, its colour and
 * the arrow states all derive from currentScreenIndex. OnHide restores the menus that are not
 * already up or on their way.
 */
#include "framework/interface/ui_settings.h"

#include <algorithm>

#include "engine/text/format.h"
#include "engine/ui/ui_button_scale.h"
#include "foundation/locale/locale_manager.h"
#include "framework/interface/click_binding.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_intro.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/interface/ui_settings_pooleable.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

namespace {

void SetArrow(engine::Object* arrow, bool enabled) {
  if (arrow == nullptr) return;
  if (engine::UIWidget* w = engine::FindWidget(*arrow))
    w->SetAlpha(enabled ? 1.f : UISettings::kDisabledArrowAlpha);
  if (auto* scale = arrow->GetComponent<engine::UIButtonScale>()) scale->SetEnabled(enabled);
}

// Neither shown nor on its way: a second show would only restart it (and keep its buttons off a while).
bool Idle(const UIAnimatedWindow* window) {
  // False for a null window as well, so callers may pass one that is unset and then skip its Show.
  return window != nullptr && !window->IsVisible() && !window->IsAnimating();
}

}  // namespace

engine::Color UISettings::GetColor() const { return ActivityController::GetColorFromLevel(Level()); }

void UISettings::SetArrowLeftEnabled(bool enabled) {
  // The click binding stays in place on a disabled arrow, so the click handlers test this flag;
  // the dimmed look alone would stop nothing.
  arrowLeftEnabled = enabled;
  SetArrow(arrowLeft.Get(), enabled);
}

void UISettings::SetArrowRightEnabled(bool enabled) {
  arrowRightEnabled = enabled;
  SetArrow(arrowRight.Get(), enabled);
}

void UISettings::Show() {
  UIBaseScreen::Show();
  // Off until Load, called at the end of this method, knows whether the level has activities.
  if (engine::UILabel* empty = emptyLabel.Get()) empty->object().SetActive(false);
  // Must come before GetColor, which finds the level through this index; otherwise the screen
  // would open in the colour of the page last shown.
  currentScreenIndex = 0;
  const engine::Color colour = GetColor();
  if (InterfaceManager* menus = ShellServices::Menus()) menus->AnimateBackground(colour, 0);
  if (engine::UIWidget* w = toggleBackground.Get()) InterfaceManager::AnimateWidgetColor(*w, colour, 0);
  if (engine::UIWidget* w = toggleBackgroundProfessor.Get())
    InterfaceManager::AnimateWidgetColor(*w, colour, 0);
  // An increment of 0 loads the page without moving, so opening takes the same steps as paging and
  // raises OnPageChanged too.
  UpdateScreen(0);
}

void UISettings::UpdateScreen(int increment) {
  // With three pages the index stays within 0 to 2: from 2, an increment of 1 gives 3 and is cut
  // back to 2. The page is loaded again even when the index has not changed.
  currentScreenIndex = std::clamp(currentScreenIndex + increment, 0, ScreenCount - 1);
  Load();
  UpdateButtons();
  OnPageChanged.Raise(*this);
}

void UISettings::Load() {
  // Index 0 is level 1, so the first page takes its title from the key level_1 and asks for the
  // activities of level 1.
  const int level = Level();
  if (engine::UILabel* title = titleLabel.Get())
    title->SetText(LocaleManager::GetText(engine::text::Format("level_{0}", level)).ToString());
  const ActivityController* controller = ShellServices::Controller();
  // Without a controller the list is empty, and the page shows the empty label just as it does for
  // a level with no activities.
  const auto activities = controller != nullptr ? controller->GetActivitiesDataFromLevel(level, false)
                                                : std::vector<Common::DataModel::ActivityDataPtr>{};
  if (UISettingsPooleable* viewer = pooleable.Get()) viewer->Show(activities);
  if (engine::UILabel* empty = emptyLabel.Get()) empty->object().SetActive(activities.empty());
  const engine::Color colour = GetColor();
  if (InterfaceManager* menus = ShellServices::Menus()) menus->AnimateBackground(colour, -1);
  if (engine::UIWidget* w = toggleBackground.Get()) InterfaceManager::AnimateWidgetColor(*w, colour, -1);
  if (engine::UIWidget* w = toggleBackgroundProfessor.Get())
    InterfaceManager::AnimateWidgetColor(*w, colour, 0);
}

void UISettings::UpdateButtons() {
  // Index 0 leaves only the right arrow on, index 1 both, and index 2 only the left one.
  SetArrowLeftEnabled(currentScreenIndex > 0);
  SetArrowRightEnabled(currentScreenIndex < ScreenCount - 1);
}

void UISettings::OnPreviousClick() {
  if (arrowLeftEnabled) UpdateScreen(-1);
}

void UISettings::OnNextClick() {
  if (arrowRightEnabled) UpdateScreen(1);
}

void UISettings::OnButtonClick() {
  Hide();
  InterfaceManager* menus = ShellServices::Menus();
  if (menus == nullptr) return;
  // OnHide restores the level selector and the close button too; its Idle test passes over a
  // window that is already visible or animating because of the calls here.
  menus->ShowLevelSelector();
  if (UIAnimatedWindow* close = menus->CloseButton()) close->Show();
}

void UISettings::OnHide(UIWindow& sender) {
  UIBaseScreen::OnHide(sender);
  InterfaceManager* menus = ShellServices::Menus();
  if (menus == nullptr) return;
  const UIIntro* intro = menus->Intro();
  // A missing intro, or one without a window, counts as not animating and does not hold the menus
  // back.
  const bool introAnimating =
      intro != nullptr && intro->Window() != nullptr && intro->Window()->IsAnimating();
  if (introAnimating || ActivityController::CurrentLevel() != -1) return;
  if (UILevelSelector* levels = menus->LevelSelector(); levels != nullptr && Idle(levels->Window()))
    levels->Show();
  // The back key closes the screen without its close button: the menu close button comes back here.
  if (UIAnimatedWindow* close = menus->CloseButton(); Idle(close)) close->Show();
}

bool UISettings::CanReturn() {
  if (!UIBaseScreen::CanReturn()) return false;
  const InterfaceManager* menus = ShellServices::Menus();
  const UIMessageDialog* dialog = menus != nullptr ? menus->messageDialog.Get() : nullptr;
  // With no menus or no dialog there is nothing open over the screen, so the base class's consent
  // is enough.
  return dialog == nullptr || !dialog->IsVisible();
}

void UISettings::ToggleAll(bool selected) {
  if (UISettingsPooleable* viewer = pooleable.Get()) viewer->ToggleAll(selected);
}

void UISettings::Awake() {
  UIBaseScreen::Awake();
  const engine::Handle<UISettings> self(this);
  BindClick(button.Get(), self, &UISettings::OnButtonClick);
  BindClick(arrowLeft.Get(), self, &UISettings::OnPreviousClick);
  BindClick(arrowRight.Get(), self, &UISettings::OnNextClick);
}

}  // namespace Common::Interface
