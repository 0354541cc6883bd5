/*
 * Pages through the completed activities two report pages at a time. Show and UpdateScreen both
 * set the screen index, derive the left page from it, then call Load to fill the two pages and
 * UpdateButtons to set the arrows. The report controller is looked up afresh each time, and
 * without one the screen counts as empty.
 */
#include "framework/interface/ui_report.h"

#include <algorithm>

#include "framework/interface/click_binding.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_report_page.h"
#include "framework/logic/report_controller.h"

namespace Common::Interface {

// Adding one less than the divisor rounds up: 5 pages give (5 + 1) / 2 = 3 screens, and 0 pages
// give 0.
int UIReport::ScreenCount() const {
  const Common::Logic::ReportController* report = ShellServices::Report();
  const int pages = report != nullptr ? report->PageCount() : 0;
  return (pages + ReportScreenCount - 1) / ReportScreenCount;
}

void UIReport::Show() {
  UIBaseScreen::Show();
  currentScreenIndex = 0;
  currentPageIndex = 0;
  Load();
  UpdateButtons();
}

// With 3 pages the second screen asks for indexes 2 and 3, so GetPaginated must accept an index
// just past the last page.
void UIReport::Load() {
  const Common::Logic::ReportController* report = ShellServices::Report();
  leftPageData = report != nullptr ? report->GetPaginated(currentPageIndex) : decltype(leftPageData){};
  rightPageData = report != nullptr ? report->GetPaginated(currentPageIndex + 1) : decltype(rightPageData){};
  if (UIReportPage* page = leftPage.Get()) page->Show(leftPageData);
  if (UIReportPage* page = rightPage.Get()) page->Show(rightPageData);
  if (engine::UILabel* empty = emptyLabel.Get()) empty->object().SetActive(leftPageData.empty());
}

void UIReport::UpdateButtons() {
  const int screens = ScreenCount();
  if (engine::Object* left = arrowLeft.Get()) left->SetActive(currentScreenIndex > 0);
  if (engine::Object* right = arrowRight.Get()) right->SetActive(currentScreenIndex < screens - 1);
}

void UIReport::OnPreviousClick() { UpdateScreen(-1); }

void UIReport::OnNextClick() { UpdateScreen(1); }

void UIReport::UpdateScreen(int increment) {
  // The inner max keeps the upper bound at 0 when there are no screens, since std::clamp needs it
  // not to be below the lower one.
  currentScreenIndex = std::clamp(currentScreenIndex + increment, 0, std::max(ScreenCount() - 1, 0));
  currentPageIndex = ReportScreenCount * currentScreenIndex;
  Load();
  UpdateButtons();
}

void UIReport::OnHideClick() { Hide(); }

void UIReport::Awake() {
  UIBaseScreen::Awake();
  const engine::Handle<UIReport> self(this);
  BindClick(hide.Get(), self, &UIReport::OnHideClick);
  BindClick(arrowLeft.Get(), self, &UIReport::OnPreviousClick);
  BindClick(arrowRight.Get(), self, &UIReport::OnNextClick);
}

}  // namespace Common::Interface
