/*
 * Connects the pooled activity tiles to the settings store. OnItemShow hands a tile its data and a
 * status handler, and OnItemHide takes the handler away and returns the tile once it has hidden. A
 * status change runs through OnStatusChanged, which saves the activity and may then move the
 * select-all toggle found in Awake.
 */
#include "framework/interface/ui_settings_pooleable.h"

#include "engine/scene/object.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_settings.h"
#include "framework/interface/ui_settings_selection_button.h"
#include "framework/logic/settings_controller.h"

namespace Common::Interface {

float UISettingsPooleable::TotalTime() const {
  // The last tile starts after all the delays: 5 tiles take 4 x 0.05 + 0.1 = 0.3 seconds.
  return static_cast<float>(UsedItemCount() - 1) * DelayBetween + UISettingsActivityItem::AnimTime;
}

void UISettingsPooleable::OnItemShow(UISettingsActivityItem& item, const DataPtr& data, float delay) {
  item.SetData(data);
  item.Show(delay);
  engine::Handle<UISettingsPooleable> self(this);
  item.OnStatusChanged = [self](UISettingsActivityItem& sender, bool selected) {
    if (auto* viewer = self.Get()) viewer->OnStatusChanged(sender, selected);
  };
}

void UISettingsPooleable::OnItemHide(UISettingsActivityItem& item, float delay, float time) {
  // Cleared before hiding starts, so a tile on its way out can no longer save a choice.
  item.OnStatusChanged = nullptr;
  engine::Handle<UISettingsPooleable> self(this);
  item.Hide(delay, time, [self](UISettingsActivityItem& tile) {
    if (auto* viewer = self.Get()) viewer->Return(tile);
  });
}

void UISettingsPooleable::ToggleAll(bool selected) {
  for (UISettingsActivityItem* item : GetUsedItems()) {
    if (selected) {
      item->Select();
    } else {
      item->Unselect();
    }
  }
}

void UISettingsPooleable::Awake() {
  Cloneable::Awake();
  settings = object().GetComponentInParent<UISettings>();
  button = object().GetComponentInChildren<UISettingsSelectionButton>(true);
}

void UISettingsPooleable::OnStatusChanged(UISettingsActivityItem& sender, bool selected) {
  const auto& activity = sender.Data();
  Common::Logic::SettingsController* store = ShellServices::Settings();
  if (activity == nullptr || store == nullptr) return;
  // The choice is set and saved before the counts are read, so that they take in this tap.
  activity->SetSelected(selected);
  store->Save(*activity);
  const int level = activity->Level();
  const int selectedCount = store->SelectedCount(level);
  UISettingsSelectionButton* selectAll = button.Get();
  if (selectAll == nullptr) return;
  // In a level of 12, counts 1 to 11 leave the toggle as it stands. Toggle can notify and make the
  // whole level follow, which would overwrite a partial selection.
  if (selectedCount == 0) {
    selectAll->Toggle(false);
  } else if (selectedCount == store->Count(level)) {
    selectAll->Toggle(true);
  }
}

}  // namespace Common::Interface
