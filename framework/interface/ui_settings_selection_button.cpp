/*
 * Keeps a select-all toggle, the tiles of the page and the stored choices of a level in step. A
 * change of the toggle runs through OnToggle to the screen and then to the store; a page change
 * runs the other way, from the store through UpdateState to the toggle.
 */
#include "framework/interface/ui_settings_selection_button.h"

#include "engine/scene/object.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_settings.h"
#include "framework/logic/settings_controller.h"

namespace Common::Interface {

void UISettingsSelectionButton::Toggle(bool selected) {
  // Notifies, unlike UpdateState, so while connected this ends in OnToggle and rewrites the whole
  // level.
  if (engine::UIToggle* t = toggle.Get()) t->SetValue(selected);
}

void UISettingsSelectionButton::UpdateState() {
  const UISettings* screen = settings.Get();
  const Common::Logic::SettingsController* store = ShellServices::Settings();
  engine::UIToggle* t = toggle.Get();
  if (screen == nullptr || store == nullptr || t == nullptr) return;
  t->SetValue(store->AllSelected(screen->Level()), engine::Notify::No);
}

void UISettingsSelectionButton::OnToggle(bool selected) {
  UISettings* screen = settings.Get();
  if (screen == nullptr) return;
  screen->ToggleAll(selected);
  // Without a store the tiles still change but no choice is recorded.
  if (Common::Logic::SettingsController* store = ShellServices::Settings()) {
    if (selected) {
      store->SelectAll(screen->Level());
    } else {
      store->UnselectAll(screen->Level());
    }
  }
}

void UISettingsSelectionButton::Awake() {
  toggle = object().GetComponent<engine::UIToggle>();
  settings = object().GetComponentInParent<UISettings>();
  if (UISettings* screen = settings.Get()) {
    engine::Handle<UISettingsSelectionButton> self(this);
    // Held apart from toggleDelegate and left alone by OnDisable, so page changes still refresh
    // the toggle while this button is disabled.
    pageChanged_ = screen->OnPageChanged.Connect([self](UISettings&) {
      if (auto* button = self.Get()) button->UpdateState();
    });
  }
}

void UISettingsSelectionButton::OnEnable() {
  if (first) {
    first = false;
    return;
  }
  engine::UIToggle* t = toggle.Get();
  if (t == nullptr) return;
  engine::Handle<UISettingsSelectionButton> self(this);
  toggleDelegate = t->onChange.Connect([self](bool value) {
    if (auto* button = self.Get()) button->OnToggle(value);
  });
}

void UISettingsSelectionButton::OnDisable() { toggleDelegate.Disconnect(); }

}  // namespace Common::Interface
