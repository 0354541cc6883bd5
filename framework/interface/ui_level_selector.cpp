/*
 * The controller's current level carries the choice from a click to the end of the hide. Showing
 * the screen or going back sets it to -1, and a clicked item sets its own level; both ways out
 * then call Hide. Once the window has hidden, OnHide reads that level to pick the next screen.
 */
#include "framework/interface/ui_level_selector.h"

#include "engine/scene/object.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_activity_selector.h"
#include "framework/interface/ui_header.h"
#include "framework/interface/ui_intro.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

std::vector<UILevelSelectorItem*> UILevelSelector::Items() const {
  std::vector<UILevelSelectorItem*> out;
  for (const auto& item : items) {
    if (auto* i = item.Get()) out.push_back(i);
  }
  return out;
}

void UILevelSelector::Show() {
  ActivityController::SetCurrentLevel(-1);
  InterfaceManager* menus = ShellServices::Menus();
  if (UIHeader* header = menus != nullptr ? menus->Header() : nullptr) header->Hide();
  UIBaseScreen::Show();
}

void UILevelSelector::OnReturn() {
  ActivityController::SetCurrentLevel(-1);
  Hide();
}

void UILevelSelector::OnItemSelected(UILevelSelectorItem& sender) {
  // The level must be set before Hide, since OnHide decides by it.
  ActivityController::SetCurrentLevel(sender.Level());
  Hide();
}

void UILevelSelector::OnHide(UIWindow& /*sender*/) {
  InterfaceManager* menus = ShellServices::Menus();
  if (menus == nullptr) return;
  // A chosen level 2 opens the activity selector; the -1 left by OnReturn falls through to the
  // intro.
  if (ActivityController::CurrentLevel() > 0) {
    if (UIActivitySelector* selector = menus->ActivitySelector()) selector->Show();
    return;
  }
  const UIBaseScreen* settings = menus->Settings();
  if (settings != nullptr && settings->Window() != nullptr && settings->Window()->IsAnimating()) return;
  if (UIIntro* intro = menus->Intro()) intro->Show();
}

void UILevelSelector::Awake() {
  UIBaseScreen::Awake();
  engine::Handle<UILevelSelector> self(this);
  // The argument true takes in inactive buttons as well, so a button switched on later is already
  // connected.
  for (UILevelSelectorItem* item : object().GetComponentsInChildren<UILevelSelectorItem>(true)) {
    items.emplace_back(item);
    itemSelected_.emplace_back(item->OnSelected.Connect([self](UILevelSelectorItem& sender) {
      if (auto* selector = self.Get()) selector->OnItemSelected(sender);
    }));
  }
}

}  // namespace Common::Interface
