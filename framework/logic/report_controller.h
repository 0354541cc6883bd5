#pragma once
// The report of completed activities, kept in report.xml: a key per completed activity, the pages the
// report screen shows, and the erasing of the whole report.

#include <string>
#include <string_view>
#include <vector>

#include "framework/datamodel/activity_data.h"
#include "framework/datamodel/report_data.h"
#include "framework/logic/persistence_controller.h"

namespace Common::Logic {

class ReportController : public PersistenceController<ReportController, Common::DataModel::ReportData> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.ReportController";
  static constexpr int ItemsPerPage = 9;

  std::string Filename() const override { return "report.xml"; }

  // Pages of ItemsPerPage listed activities; 0 for an empty report.
  int PageCount() const;
  // The report's listed activities in category, level, id order: page `page`, at most ItemsPerPage.
  std::vector<Common::DataModel::ActivityDataPtr> GetPaginated(int page) const;
  // Erases the report: no key left, every activity not completed. The settings stay as they are.
  void DoReset();

 protected:
  void OnItemInit(Common::DataModel::ActivityData& activityData) override { activityData.SetCompleted(true); }
  bool Check(const Common::DataModel::ActivityData& activityData) const override {
    return activityData.Completed();
  }
};

}  // namespace Common::Logic
