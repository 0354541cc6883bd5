/*
 * Runs a level's screen in stages tied to its window. Show prepares the header, sheep and
 * background, and OnShow fills the viewer once the window is up. Hide lets the tiles leave first
 * and has a coroutine hide the window after them, with isWaitingViewer marking that gap. A chosen
 * tile goes from the viewer's event to OnActivitySelected, which asks the controller to load the
 * scene.
 */
#include "framework/interface/ui_activity_selector.h"

#include <algorithm>

#include "engine/text/format.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_header.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

namespace {
constexpr std::string_view kWaitViewer = "WaitViewer";
}

void UIActivitySelector::Show() {
  InterfaceManager* menus = ShellServices::Menus();
  if (UIHeader* header = menus != nullptr ? menus->Header() : nullptr) {
    if (header->Window() != nullptr && !header->Window()->IsVisible()) header->Show(UIHeader::Mode::Title);
  }
  UIBaseScreen::Show();
  // Kept hidden until OnShow has the activity list and knows whether it is empty.
  if (engine::UILabel* empty = emptyLabel.Get()) empty->object().SetActive(false);
  const int level = ActivityController::CurrentLevel();
  if (engine::UISprite* sheep = sheepSprite.Get()) {
    sheep->SetSpriteName(engine::text::Format("selector/level/{0}", level));
    sheep->MakePixelPerfect();
  }
  // Requested after the base show, which may have started a tween to the screen's own colour.
  if (menus != nullptr) menus->AnimateBackground(ActivityController::GetColorFromLevel(level), -1);
}

void UIActivitySelector::OnShow(UIWindow& /*sender*/) {
  const ActivityController* controller = ShellServices::Controller();
  if (controller == nullptr) return;
  const auto selected = controller->GetActivitiesDataFromLevel(true);
  // The empty check matters because all_of is true for an empty list. With three activities in
  // this list and two completed the flag is false; with all three completed it is true.
  const bool flag =
      !selected.empty() && std::all_of(selected.begin(), selected.end(),
                                       [](const auto& activity) { return activity->Completed(); });
  const auto all = controller->GetActivitiesDataFromLevel(false);
  // Set before the viewer is filled, so the tiles are built from data that already carries the new
  // flag.
  for (const auto& activity : all) activity->SetEnabled(flag);
  if (engine::UILabel* empty = emptyLabel.Get()) empty->object().SetActive(all.empty());
  if (UIActivityViewer* v = viewer.Get()) v->Show(all);
}

// During the wait the window is still up, and another back key would call Hide again and restart
// the wait.
bool UIActivitySelector::CanReturn() { return !isWaitingViewer && UIBaseScreen::CanReturn(); }

void UIActivitySelector::Hide() {
  InterfaceManager* menus = ShellServices::Menus();
  if (UIBaseScreen* report = menus != nullptr ? menus->Report() : nullptr) report->Hide();
  if (UIAnimatedWindow* w = Window()) w->ToggleColliders2D(false);
  UIActivityViewer* v = viewer.Get();
  // Read while every tile is still in use.
  const float wait = v != nullptr ? v->TotalTime() : 0.f;
  if (v != nullptr) v->Hide(false);
  isWaitingViewer = true;
  // Stopping first leaves a single wait running when Hide is called twice.
  StopCoroutine(kWaitViewer);
  StartCoroutine(std::string(kWaitViewer), WaitViewer(wait));
}

void UIActivitySelector::Hide(bool fast) {
  if (!fast) {
    Hide();
    return;
  }
  // A pending wait would otherwise hide the window a second time later on.
  StopCoroutine(kWaitViewer);
  isWaitingViewer = false;
  if (UIActivityViewer* v = viewer.Get()) v->Hide(true);
  if (UIAnimatedWindow* w = Window()) w->Hide(0, 0);
}

void UIActivitySelector::OnHide(UIWindow& /*sender*/) {
  // With no level current there is no level selector to go back to.
  if (ActivityController::CurrentLevel() <= 0) return;
  InterfaceManager* menus = ShellServices::Menus();
  if (UILevelSelector* levels = menus != nullptr ? menus->LevelSelector() : nullptr) levels->Show();
}

void UIActivitySelector::OnActivitySelected(UIActivityViewer& /*sender*/, UIActivityItem& item) {
  ActivityController* controller = ShellServices::Controller();
  // Activity data already set on the controller means an opening is under way, so the tap is
  // ignored.
  if (controller == nullptr || controller->CurrentActivityData() != nullptr || item.Data() == nullptr) return;
  controller->SetCurrentActivityData(item.Data());
  // A refused opening (no such scene, or the shell busy) must not leave the choice behind: it would
  // make every later tap on any tile count as "already opening".
  if (!controller->LoadActivity(item.Data()->Scene())) controller->SetCurrentActivityData(nullptr);
}

void UIActivitySelector::Awake() {
  // The base finds the window and connects OnShow and OnHide; without this call neither would run.
  UIBaseScreen::Awake();
  if (UIActivityViewer* v = viewer.Get()) {
    engine::Handle<UIActivitySelector> self(this);
    itemSelected_ = v->OnItemSelected.Connect([self](UIActivityViewer& sender, UIActivityItem& item) {
      if (auto* selector = self.Get()) selector->OnActivitySelected(sender, item);
    });
  }
}

engine::Routine UIActivitySelector::WaitViewer(float seconds) {
  co_await engine::WaitSeconds(seconds);
  isWaitingViewer = false;
  // Calls the base by name: the virtual Hide would start another wait instead of hiding the
  // window.
  UIBaseScreen::Hide();
}

}  // namespace Common::Interface
