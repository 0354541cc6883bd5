#pragma once
// One page of the report screen: a pooled grid of up to nine tiles of completed activities, fading in
// one after another.

#include <string_view>

#include "framework/datamodel/activity_data.h"
#include "framework/interface/ui_base_viewer.h"
#include "framework/interface/ui_report_activity_item.h"

namespace Common::Interface {

class UIReportPage
    : public engine::Cloneable<UIReportPage,
                               UIBaseViewer<UIReportActivityItem, Common::DataModel::ActivityData>> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIReportPage";
  std::string_view TypeName() const override { return kTypeName; }

  UIReportPage() = default;
  UIReportPage(const UIReportPage& other) : Cloneable(other) {}

  // (tiles in use - 1) x 0.05 + 0.1 seconds.
  float TotalTime() const override;
  void OnItemShow(UIReportActivityItem& item, const DataPtr& data, float delay) override;
  void OnItemHide(UIReportActivityItem& item, float delay, float time) override;
};

}  // namespace Common::Interface
