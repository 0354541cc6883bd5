#pragma once
// A pager of five pages that only writes a line to the log on each page change: a stand-in to try
// arrows and page steps in a scene without a real pager.

#include <string_view>

#include "framework/interface/ui_pager.h"

namespace Common::Interface {

class UIPagerTest : public engine::Cloneable<UIPagerTest, UIPager> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIPagerTest";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kPageCount = 5;
  static constexpr std::string_view kPageChangedText = "UIPagerTest: page changed";

  int PageCount() const override { return kPageCount; }

 protected:
  void PageChanged() override;
};

}  // namespace Common::Interface
