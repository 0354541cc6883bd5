/*
 * Fills the shared message dialog on a click and, inside an activity, keeps that activity quiet
 * until the dialog goes. OnClick records the activity and its volume, then connects to the
 * dialog's show and hide events and to the controller's unload event. Either the hide or the
 * unload ends the help: both call Restore to give the sound back, then Release to drop the
 * connections and the handle. Restore reads the handle that Release clears, so that order must
 * stay.
 */
#include "framework/interface/ui_activity_dialog_button.h"

#include <string>

#include "foundation/locale/locale_manager.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/logic/activity.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::Activity;
using Common::Logic::ActivityController;

void UIActivityDialogButton::OnClick() {
  ActivityController* controller = ShellServices::Controller();
  if (controller == nullptr) return;
  InterfaceManager* menus = ShellServices::Menus();
  UIMessageDialog* dialog = menus != nullptr ? menus->MessageDialog() : nullptr;
  if (dialog == nullptr) return;

  Activity* activity = controller->CurrentActivity();
  if (activity == nullptr) {
    dialog->SetTitle(LocaleManager::GetText("activity_dialog_title").ToString());
    dialog->SetText(LocaleManager::GetText("activity_dialog_text").ToString());
    dialog->SetShowIcons(true);
    dialog->SetShowButton(false);
    dialog->Show();
    return;
  }

  // The controller's current data wins over the activity's own; with neither, the category comes
  // from the activity and the text is empty.
  const auto& data =
      controller->CurrentActivityData() != nullptr ? controller->CurrentActivityData() : activity->Data();
  const int category = data != nullptr ? data->Category() : activity->Category();
  dialog->SetTitleFontSize(kHelpTitleFontSize);
  dialog->SetTitle(LocaleManager::GetText("categories_" + std::to_string(category)).ToString());
  dialog->SetText(data != nullptr ? data->Instructions().ToString() : std::string());
  dialog->SetShowIcons(false);
  dialog->SetShowButton(false);
  dialog->PlayAudio(activity->Audio(Activity::kHelpAudioId));

  // A second tap while the help is already up must not take the lowered volume for the real one.
  if (!musicLowered_ || activity_.Get() != activity) {
    // With a volume of 0.8 the first tap stores 0.8; a second tap on the same activity skips this,
    // as the volume has by then been set to MinVolume.
    originalMusicVolume = activity->Volume();
    musicLowered_ = true;
  }
  activity_ = activity;
  activity->SetVolume(Activity::MinVolume);

  // The callbacks hold a handle rather than this, so one that fires after the button has gone
  // finds null and does nothing.
  engine::Handle<UIActivityDialogButton> self(this);
  dialogShown_ = dialog->ConnectShown([self] {
    if (auto* button = self.Get()) button->OnDialogShown();
  });
  dialog->SetIcon(category);
  dialogHidden_ = dialog->ConnectHidden([self] {
    if (auto* button = self.Get()) button->OnDialogHidden();
  });
  unloadStarted_ = controller->OnUnloadStarted.Connect([self](ActivityController&) {
    if (auto* button = self.Get()) button->OnUnloadStarted();
  });
  dialog->Show();
}

void UIActivityDialogButton::OnDialogShown() {
  // Handles one showing per click; the effects stay on until the dialog has reported itself shown.
  dialogShown_.Disconnect();
  if (Activity* activity = activity_.Get()) activity->SetFxEnabled(false);
}

void UIActivityDialogButton::OnDialogHidden() {
  dialogHidden_.Disconnect();
  InterfaceManager* menus = ShellServices::Menus();
  if (UIMessageDialog* dialog = menus != nullptr ? menus->MessageDialog() : nullptr) dialog->SetIcon(0);
  Restore();
  Release();
}

void UIActivityDialogButton::Restore() {
  // The flag lets the volume be written back once per lowering, so a later call cannot overwrite a
  // volume set since. It is cleared even when the activity has already gone.
  if (!musicLowered_) return;
  musicLowered_ = false;
  if (Activity* activity = activity_.Get()) {
    activity->SetVolume(originalMusicVolume);
    activity->SetFxEnabled(true);
  }
}

void UIActivityDialogButton::OnUnloadStarted() {
  Restore();
  InterfaceManager* menus = ShellServices::Menus();
  if (UIMessageDialog* dialog = menus != nullptr ? menus->MessageDialog() : nullptr) {
    dialog->StopAudio();
    dialog->SetIcon(0);
    // Dropped first, so the hide does not come back here for an activity that is going away.
    dialogShown_.Disconnect();
    dialogHidden_.Disconnect();
    // A window still in its animation is hidden as well, even if it does not count as visible.
    if (dialog->IsVisible() || (dialog->Window() != nullptr && dialog->Window()->IsAnimating()))
      dialog->Hide();
  }
  Release();
}

void UIActivityDialogButton::Release() {
  dialogShown_.Disconnect();
  dialogHidden_.Disconnect();
  unloadStarted_.Disconnect();
  activity_.Reset();
}

void UIActivityDialogButton::OnDestroy() { Release(); }

const engine::MessageTable& UIActivityDialogButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIActivityDialogButton>(
      Behaviour::Messages(), {{"OnClick", &UIActivityDialogButton::OnClick}});
  return table;
}

}  // namespace Common::Interface
