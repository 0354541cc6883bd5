/*
 * Pages and erases the report. PageCount and GetPaginated both start from GetData, so pages 0 to
 * PageCount() - 1 are the ones that hold entries.
 */
#include "framework/logic/report_controller.h"

#include <algorithm>

namespace Common::Logic {

using Common::DataModel::ActivityDataPtr;

int ReportController::PageCount() const {
  const int count = static_cast<int>(GetData().size());
  // Rounds up: 10 activities give (10 + 8) / 9 = 2 pages, while an empty report gives 8 / 9 = 0.
  return (count + ItemsPerPage - 1) / ItemsPerPage;
}

std::vector<ActivityDataPtr> ReportController::GetPaginated(int page) const {
  std::vector<ActivityDataPtr> all = GetData();
  std::stable_sort(all.begin(), all.end(), [](const ActivityDataPtr& a, const ActivityDataPtr& b) {
    if (a->Category() != b->Category()) return a->Category() < b->Category();
    if (a->Level() != b->Level()) return a->Level() < b->Level();
    return a->Id() < b->Id();
  });
  std::vector<ActivityDataPtr> out;
  // A negative page must stop here, since the cast below would turn it into a huge index.
  if (page < 0) return out;
  const auto first = static_cast<std::size_t>(page) * ItemsPerPage;
  for (std::size_t i = first; i < all.size() && i < first + ItemsPerPage; ++i) out.push_back(all[i]);
  return out;
}

void ReportController::DoReset() {
  data.activities.clear();
  // Keys and Completed flags are separate state, so both are cleared; without a controller only
  // the keys are.
  if (const ActivityController* controller = ActivityController::Instance()) {
    for (const auto& activity : controller->Activities()) activity->SetCompleted(false);
  }
  Save();
}

}  // namespace Common::Logic
