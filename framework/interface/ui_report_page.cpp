/*
 * Fills and fades the page's tiles, and returns each to the pool only from its hide callback, once
 * it has gone.
 */
#include "framework/interface/ui_report_page.h"

namespace Common::Interface {

// Nine tiles take 8 x 0.05 + 0.1 = 0.5 seconds.
float UIReportPage::TotalTime() const {
  return static_cast<float>(UsedItemCount() - 1) * DelayBetween + UIReportActivityItem::AnimTime;
}

void UIReportPage::OnItemShow(UIReportActivityItem& item, const DataPtr& data, float delay) {
  item.SetData(data);
  item.Show(delay);
}

void UIReportPage::OnItemHide(UIReportActivityItem& item, float delay, float time) {
  engine::Handle<UIReportPage> self(this);
  item.Hide(delay, time, [self](UIReportActivityItem& tile) {
    if (auto* page = self.Get()) page->Return(tile);
  });
}

}  // namespace Common::Interface
