#pragma once
// The settings page's pooled tiles: one per activity of the level, popping in one after another; a
// tap on a tile saves the teacher's choice and keeps the select-all toggle in line with the level.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/datamodel/activity_data.h"
#include "framework/interface/ui_base_viewer.h"
#include "framework/interface/ui_settings_activity_item.h"

namespace Common::Interface {

class UISettings;
class UISettingsSelectionButton;

class UISettingsPooleable
    : public engine::Cloneable<UISettingsPooleable,
                               UIBaseViewer<UISettingsActivityItem, Common::DataModel::ActivityData>> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettingsPooleable";
  std::string_view TypeName() const override { return kTypeName; }

  UISettingsPooleable() = default;
  UISettingsPooleable(const UISettingsPooleable& other) : Cloneable(other) {}

  // Found at creation: the screen above and the select-all toggle below.
  engine::Handle<UISettings> settings;
  engine::Handle<UISettingsSelectionButton> button;

  // (tiles in use - 1) x 0.05 + 0.1 seconds.
  float TotalTime() const override;
  void OnItemShow(UISettingsActivityItem& item, const DataPtr& data, float delay) override;
  void OnItemHide(UISettingsActivityItem& item, float delay, float time) override;
  // Every tile in use shows itself selected or not; no event, nothing saved.
  void ToggleAll(bool selected);

 protected:
  void Awake() override;

 private:
  // A tile was tapped: save the choice, then turn the select-all toggle off when nothing of the level
  // is selected any more and on when everything is.
  void OnStatusChanged(UISettingsActivityItem& sender, bool selected);
};

}  // namespace Common::Interface
