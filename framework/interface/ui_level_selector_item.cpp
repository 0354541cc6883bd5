/*
 * The button's state is worked out from the settings' counts and the controller's activities of
 * its level. That happens when the activity list has loaded and again on each enable, and a button
 * started before the controller exists polls for it in Update. Clicks go out through OnSelected,
 * which the level selector listens to.
 */
#include "framework/interface/ui_level_selector_item.h"

#include "engine/scene/object.h"
#include "engine/text/format.h"
#include "engine/ui/ui_button_scale.h"
#include "framework/interface/shell_services.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/settings_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

void UILevelSelectorItem::SetIsEnabled(bool enabled) {
  isEnabled = enabled;
  if (auto* scale = object().GetComponent<engine::UIButtonScale>()) scale->SetEnabled(enabled);
  if (engine::UIWidget* w = widget.Get()) w->SetAlpha(enabled ? 1.f : kDimmedAlpha);
}

void UILevelSelectorItem::OnClick() {
  // The message still arrives at a dimmed button, so the flag is tested here.
  if (isEnabled) OnSelected.Raise(*this);
}

void UILevelSelectorItem::UpdateCount() {
  const Common::Logic::SettingsController* settings = ShellServices::Settings();
  const bool teacherMode = settings != nullptr && settings->TeacherModeOn();
  // Without settings teacher mode counts as off and both counts as 0, which hides the label and
  // leaves the button enabled.
  const int done = settings != nullptr ? settings->SelectedCompletedCount(level) : 0;
  const int selected = settings != nullptr ? settings->SelectedCount(level) : 0;
  if (engine::UILabel* label = countLabel.Get()) {
    // With 3 of 5 selected activities completed the label reads "3 / 5".
    label->SetText(engine::text::Format("{0} / {1}", done, selected));
    label->SetEnabled(teacherMode && selected > 0);
  }
  const ActivityController* controller = ShellServices::Controller();
  const bool anySelected =
      controller != nullptr && !controller->GetActivitiesDataFromLevel(level, true).empty();
  // In teacher mode a level with nothing selected is dimmed and ignores clicks; with teacher mode
  // off the level is enabled whatever is selected.
  SetIsEnabled(anySelected || !teacherMode);
}

void UILevelSelectorItem::OnActivityControllerLoaded(ActivityController& /*sender*/) {
  // The load is awaited only once; later changes to the counts are picked up by OnEnable.
  listLoaded_.Disconnect();
  UpdateCount();
}

void UILevelSelectorItem::ListenToController(ActivityController& controller) {
  // A list that has already loaded is counted at once, as waiting for OnLoaded could then wait for
  // an event already past.
  if (controller.Loaded()) {
    OnActivityControllerLoaded(controller);
    return;
  }
  engine::Handle<UILevelSelectorItem> self(this);
  listLoaded_ = controller.OnLoaded.Connect([self](ActivityController& sender) {
    if (auto* item = self.Get()) item->OnActivityControllerLoaded(sender);
  });
}

void UILevelSelectorItem::Awake() { widget = engine::FindWidget(object()); }

void UILevelSelectorItem::Start() {
  if (ActivityController::Initialized()) {
    if (ActivityController* controller = ShellServices::Controller()) OnActivityControllerLoaded(*controller);
    return;
  }
  waitingForController_ = true;
}

void UILevelSelectorItem::OnEnable() {
  if (ActivityController::Initialized()) UpdateCount();
}

void UILevelSelectorItem::Update() {
  if (!waitingForController_ || !ActivityController::Initialized()) return;
  // Cleared first, so the controller is taken up once and not on every frame.
  waitingForController_ = false;
  if (ActivityController* controller = ShellServices::Controller()) ListenToController(*controller);
}

const engine::MessageTable& UILevelSelectorItem::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UILevelSelectorItem>(
      Behaviour::Messages(), {{"OnClick", &UILevelSelectorItem::OnClick}});
  return table;
}

}  // namespace Common::Interface
