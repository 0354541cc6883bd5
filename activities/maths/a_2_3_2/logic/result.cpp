/*
 * Passes the pager's page changes on to the activity, using a flag to treat the first change after
 * a reset differently.
 */
#include "activities/maths/a_2_3_2/logic/result.h"

#include "activities/maths/a_2_3_2/logic/activity_2_3_2.h"

namespace a_2_3_2::Logic {

void Result::ResetPageIndex() {
  SetCurrentPageIndex(0);
  firstTime = true;
  if (auto* label = resultNumber.Get()) label->SetText("");
}

void Result::PageChanged() {
  if (firstTime) {
    // Only index 1 is moved back. The previous arrow loops from 0 to 9, which stays and shows 10.
    if (currentPageIndex == 1) currentPageIndex = 0;
    firstTime = false;
  }
  if (auto* owner = activity.Get()) owner->SetResult(currentPageIndex);
}

void Result::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIPager::VisitReferences(visitor);
  visitor(activity);
  visitor(resultNumber);
}

}  // namespace a_2_3_2::Logic
