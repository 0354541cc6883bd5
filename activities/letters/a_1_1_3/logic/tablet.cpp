/*
 * Connects the pager to the activity: the page count is read from it at each call, and each page
 * change is passed back as SelectImage with the current index.
 */
#include "activities/letters/a_1_1_3/logic/tablet.h"

#include "activities/letters/a_1_1_3/logic/activity_1_1_3.h"

namespace a_1_1_3::Logic {

int Tablet::PageCount() const {
  const Activity_1_1_3* owner = activity.Get();
  return owner != nullptr ? owner->ImageListCount() : 0;
}

void Tablet::PageChanged() {
  if (auto* owner = activity.Get()) owner->SelectImage(currentPageIndex);
}

void Tablet::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIPager::VisitReferences(visitor);
  visitor(activity);
}

}  // namespace a_1_1_3::Logic
