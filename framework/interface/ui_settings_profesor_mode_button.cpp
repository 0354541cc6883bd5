/*
 * Passes changes of the toggle on its object to the settings store. Awake finds the toggle and
 * Start shows the stored mode; OnEnable connects OnToggle from the second enabling on, and
 * OnDisable drops the connection.
 */
#include "framework/interface/ui_settings_profesor_mode_button.h"

#include "engine/scene/object.h"
#include "framework/interface/shell_services.h"
#include "framework/logic/settings_controller.h"

using Common::Interface::ShellServices;

void UISettingsProfesorModeButton::OnToggle(bool on) {
  Common::Logic::SettingsController* store = ShellServices::Settings();
  if (store == nullptr) return;
  // Set before Save, so that the new mode is what gets saved.
  store->SetTeacherModeOn(on);
  store->Save();
}

void UISettingsProfesorModeButton::Awake() {
  toggle = object().GetComponent<engine::UIToggle>();
  object().SetActive(startEnabled);
}

void UISettingsProfesorModeButton::OnEnable() {
  if (first) {
    first = false;
    return;
  }
  engine::UIToggle* t = toggle.Get();
  if (t == nullptr) return;
  engine::Handle<UISettingsProfesorModeButton> self(this);
  toggleDelegate = t->onChange.Connect([self](bool value) {
    // The handle is looked up at each change, so a button that is gone is not called.
    if (auto* button = self.Get()) button->OnToggle(value);
  });
}

void UISettingsProfesorModeButton::OnDisable() { toggleDelegate.Disconnect(); }

void UISettingsProfesorModeButton::Start() {
  if (engine::UIToggle* t = toggle.Get()) t->SetValue(ShellServices::TeacherModeOn(), engine::Notify::No);
}
