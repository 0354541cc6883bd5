#pragma once
// The activity selector's pooled list of activity tiles; tells its screen which tile was opened.

#include <string_view>

#include "engine/events/event.h"
#include "framework/datamodel/activity_data.h"
#include "framework/interface/ui_activity_item.h"
#include "framework/interface/ui_base_viewer.h"

namespace Common::Interface {

class UIActivityViewer
    : public engine::Cloneable<UIActivityViewer,
                               UIBaseViewer<UIActivityItem, Common::DataModel::ActivityData>> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIActivityViewer";
  std::string_view TypeName() const override { return kTypeName; }

  UIActivityViewer() = default;
  UIActivityViewer(const UIActivityViewer& other) : Cloneable(other) {}

  // A tile had its second tap.
  engine::Event<UIActivityViewer&, UIActivityItem&> OnItemSelected;

  // (tiles in use - 1) x 0.05 + 0.1 seconds.
  float TotalTime() const override;
  void OnItemShow(UIActivityItem& item, const DataPtr& data, float delay) override;
  void OnItemHide(UIActivityItem& item, float delay, float time) override;
};

}  // namespace Common::Interface
