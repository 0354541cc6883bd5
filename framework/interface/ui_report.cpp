#include "framework/interface/ui_report.h"

#include <algorithm>

#include "engine/ui/ui_event_listener.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_report_page.h"
#include "framework/logic/report_controller.h"

namespace Common::Interface {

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
  currentScreenIndex = std::clamp(currentScreenIndex + increment, 0, std::max(ScreenCount() - 1, 0));
  currentPageIndex = ReportScreenCount * currentScreenIndex;
  Load();
  UpdateButtons();
}

void UIReport::OnHideClick() { Hide(); }

void UIReport::Awake() {
  UIBaseScreen::Awake();
  engine::Handle<UIReport> self(this);
  if (engine::Object* close = hide.Get()) {
    engine::UIEventListener::Get(*close).SetOnClick([self](engine::Object&) {
      if (auto* screen = self.Get()) screen->OnHideClick();
    });
  }
  if (engine::Object* left = arrowLeft.Get()) {
    engine::UIEventListener::Get(*left).SetOnClick([self](engine::Object&) {
      if (auto* screen = self.Get()) screen->OnPreviousClick();
    });
  }
  if (engine::Object* right = arrowRight.Get()) {
    engine::UIEventListener::Get(*right).SetOnClick([self](engine::Object&) {
      if (auto* screen = self.Get()) screen->OnNextClick();
    });
  }
}

}  // namespace Common::Interface
