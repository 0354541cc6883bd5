#pragma once
// The pager of sums: ten pages standing for 1 to 10, the chosen one shown on a label that stays empty
// until the child has chosen since the last reset.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_pager.h"

namespace a_2_3_2::Logic {

class Activity_2_3_2;

// It loops, so both arrows stay shown: from a reset the previous arrow gives 10.
class Result : public engine::Cloneable<Result, Common::Interface::UIPager> {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_2.Logic.Result";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kPages = 10;

  // Scene values.
  engine::Handle<Activity_2_3_2> activity;
  engine::Handle<engine::UILabel> resultNumber;

  int PageCount() const override { return kPages; }
  bool FirstTime() const { return firstTime; }
  // Page 0 without a page change, nothing chosen, the label empty.
  void ResetPageIndex();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The first step of the next arrow after a reset lands on page 0, so it shows 1, not 2.
  void PageChanged() override;

 private:
  bool firstTime = true;
};

}  // namespace a_2_3_2::Logic
