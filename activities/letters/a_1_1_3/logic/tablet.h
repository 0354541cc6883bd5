#pragma once
// The tablet's pager: as many pages as the activity has pictures, each change shown by the activity.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/interface/ui_pager.h"

namespace a_1_1_3::Logic {

class Activity_1_1_3;

// It must loop: it is made while there are no pages yet, and looping keeps both arrows shown.
class Tablet : public engine::Cloneable<Tablet, Common::Interface::UIPager> {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_3.Logic.Tablet";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<Activity_1_1_3> activity;

  int PageCount() const override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void PageChanged() override;
};

}  // namespace a_1_1_3::Logic
