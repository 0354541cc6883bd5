/*
 * Links pooled tiles to the viewer, passing a tile's second tap on as OnItemSelected and taking
 * the tile back through Return once its hide is done.
 */
#include "framework/interface/ui_activity_viewer.h"

namespace Common::Interface {

float UIActivityViewer::TotalTime() const {
  // The last tile starts after all the gaps: five tiles take 4 x 0.05 + 0.1 = 0.3 seconds.
  return static_cast<float>(UsedItemCount() - 1) * DelayBetween + UIActivityItem::kAnimTime;
}

void UIActivityViewer::OnItemShow(UIActivityItem& item, const DataPtr& data, float delay) {
  item.SetData(data);
  item.Show(delay);
  // A reused tile would otherwise keep its old listener and report one tap twice.
  item.OnSelected.Clear();
  engine::Handle<UIActivityViewer> self(this);
  item.OnSelected.Connect([self](UIActivityItem& tile) {
    if (auto* viewer = self.Get()) viewer->OnItemSelected.Raise(*viewer, tile);
  });
}

void UIActivityViewer::OnItemHide(UIActivityItem& item, float delay, float time) {
  item.OnSelected.Clear();
  engine::Handle<UIActivityViewer> self(this);
  item.Hide(delay, time, [self](UIActivityItem& tile) {
    if (auto* viewer = self.Get()) viewer->Return(tile);
  });
}

}  // namespace Common::Interface
