/*
 * Keeps the teacher's selection of activities in step with its stored keys, and opens the settings
 * screen by a hold or a swipe. The lists and counts are worked out afresh on each call from the
 * activities ActivityController holds, and are empty without one. A hold runs from OnPress into
 * the LoadingAnimation coroutine, with checkStart marking it as in progress; the release stops the
 * coroutine by name. Both gestures end in OpenSettingsScreen.
 */
#include "framework/logic/settings_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "framework/logic/shell_menus.h"

namespace Common::Logic {

using Common::DataModel::ActivityDataPtr;

namespace {

// Closes the dialog and the level selector and opens the settings screen.
void OpenSettingsScreen(IShellMenus& menus) {
  // The dialog is hidden only while visible; the hold has already hidden it by now, the swipe has
  // not.
  if (IMessageDialog* dialog = menus.MessageDialog(); dialog != nullptr && dialog->IsVisible())
    dialog->Hide();
  menus.HideLevelSelector();
  menus.HideCloseButton();
  menus.ShowSettingsScreen();
}

}  // namespace

void SettingsController::ToggleActivities(int level, bool selected) {
  bool changed = false;
  for (const auto& activity : All(level)) {
    activity->SetSelected(selected);
    // UpdateKey stands on the left of || so that it runs for every activity. The other way round,
    // the first change would short-circuit the rest and leave their keys out of date.
    changed = UpdateKey(*activity) || changed;
  }
  if (changed) Save();
}

std::vector<ActivityDataPtr> SettingsController::All(int level) const {
  const ActivityController* controller = ActivityController::Instance();
  // The last argument picks the list: false takes the whole level, true in Selected takes the
  // selected activities alone.
  return controller != nullptr ? controller->GetActivitiesDataFromLevel(level, false)
                               : std::vector<ActivityDataPtr>{};
}

std::vector<ActivityDataPtr> SettingsController::Selected(int level) const {
  const ActivityController* controller = ActivityController::Instance();
  return controller != nullptr ? controller->GetActivitiesDataFromLevel(level, true)
                               : std::vector<ActivityDataPtr>{};
}

int SettingsController::Count(int level) const { return static_cast<int>(All(level).size()); }

int SettingsController::SelectedCount(int level) const { return static_cast<int>(Selected(level).size()); }

int SettingsController::SelectedCompletedCount(int level) const {
  int count = 0;
  // Counts completed activities among the selected ones, so the result never exceeds SelectedCount
  // for the same level.
  for (const auto& activity : Selected(level)) count += activity->Completed() ? 1 : 0;
  return count;
}

void SettingsController::OnPress(bool isPressed) {
  IShellMenus* menus = IShellMenus::Find(world());
  if (menus == nullptr) return;
  const IMessageDialog* dialog = menus->MessageDialog();
  if (dialog == nullptr || !dialog->IsSetting()) return;
  ILoadingSettings* loadingSettings = menus->LoadingSettings();
  if (isPressed) {
    // A second press during a hold is ignored, so one animation runs at a time.
    if (checkStart) return;
    checkStart = true;
    if (loadingSettings != nullptr) loadingSettings->Show();
    StartCoroutine("LoadingAnimation", LoadingAnimation());
    return;
  }
  // A release before the wait ends cancels the coroutine, so the settings screen does not open.
  checkStart = false;
  if (loadingSettings != nullptr) loadingSettings->Hide();
  StopCoroutine("LoadingAnimation");
}

engine::Routine SettingsController::LoadingAnimation() {
  IShellMenus* menus = IShellMenus::Find(world());
  const ILoadingSettings* loadingSettings = menus != nullptr ? menus->LoadingSettings() : nullptr;
  // Without a loading window the wait is 0 s, so the hold has no length to keep to.
  co_await engine::WaitSeconds(loadingSettings != nullptr ? loadingSettings->AnimationTime() : 0.f);
  // Looked up again: the menus may have changed during the wait.
  menus = IShellMenus::Find(world());
  if (menus == nullptr) {
    checkStart = false;
    co_return;
  }
  if (IMessageDialog* dialog = menus->MessageDialog(); dialog != nullptr && dialog->IsVisible())
    dialog->Hide();
  // Cleared here as well as in OnPress: once the dialog has left its settings mode, OnPress
  // returns before reaching its own reset, and a stale true would block the next hold.
  checkStart = false;
  if (ILoadingSettings* window = menus->LoadingSettings()) window->Hide();
  OpenSettingsScreen(*menus);
}

void SettingsController::CheckSwipe() {
  const engine::Input& input = engine::Input::Current();
  // The start is kept in a static field because press and release normally arrive in different
  // frames, thus in different calls.
  if (input.GetMouseButtonDown()) startX = input.pointerPosition().x;
  if (!input.GetMouseButtonUp()) return;
  // Distance counts in either direction and must exceed the limit: on a screen 1920 pixels wide
  // that is 0.3 * 1920 = 576, so 500 opens nothing and 600 opens the settings.
  if (std::abs(input.pointerPosition().x - startX) <=
      swipeScreenFactor * static_cast<float>(engine::Screen::width()))
    return;
  engine::World* world = engine::World::Current();
  if (IShellMenus* menus = world != nullptr ? IShellMenus::Find(*world) : nullptr) OpenSettingsScreen(*menus);
}

const engine::MessageTable& SettingsController::Messages() const {
  // Built once, on first use, on top of the base class's messages, so those keep working beside
  // OnPress.
  static const engine::MessageTable table = engine::MessageTable::For<SettingsController>(
      Singleton<SettingsController>::Messages(), {{"OnPress", &SettingsController::OnPress}});
  return table;
}

}  // namespace Common::Logic
