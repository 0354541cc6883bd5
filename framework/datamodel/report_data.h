#pragma once
// The content of report.xml: one key per completed activity.

#include <string_view>

#include "framework/datamodel/persistence_data.h"

namespace Common::DataModel {

class ReportData : public PersistenceData {
 public:
  static constexpr std::string_view kTypeName = "Common.DataModel.ReportData";
};

}  // namespace Common::DataModel
