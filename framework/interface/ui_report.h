#pragma once
// The report screen: the completed activities in category, level and id order, on two facing pages of
// nine tiles, with arrows that move two pages at a time and a close button.

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "framework/datamodel/activity_data.h"
#include "framework/interface/ui_base_screen.h"

namespace Common::Interface {

class UIReportPage;

class UIReport : public UIBaseScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIReport";
  std::string_view TypeName() const override { return kTypeName; }

  // Pages per screen.
  static constexpr int ReportScreenCount = 2;

  // Scene values.
  engine::Handle<engine::Object> hide;  // the close button
  engine::Handle<UIReportPage> leftPage;
  engine::Handle<UIReportPage> rightPage;
  engine::Handle<engine::Object> arrowLeft;
  engine::Handle<engine::Object> arrowRight;
  // Shown while the report is empty (optional).
  engine::Handle<engine::UILabel> emptyLabel;

  std::vector<Common::DataModel::ActivityDataPtr> leftPageData;
  std::vector<Common::DataModel::ActivityDataPtr> rightPageData;
  // The pair of pages shown, from 0, and the report page on its left (always twice the screen).
  int currentScreenIndex = 0;
  int currentPageIndex = 0;

  // The report's pages halved, rounded up.
  int ScreenCount() const;

  // Opens on the first screen, the report as it stands now.
  void Show() override;
  // Both pages from the report controller.
  void Load();
  // An arrow is active only where there is a screen to go to.
  void UpdateButtons();
  void OnPreviousClick();
  void OnNextClick();
  // Moves by `increment` screens, kept within the report.
  void UpdateScreen(int increment);
  void OnHideClick();

 protected:
  void Awake() override;
};

}  // namespace Common::Interface
