#pragma once
// Activity 5.1.2, posable dummy: free play with a jointed dummy. The child drags its limbs to pose
// it, each turning about its joint within a quarter turn each way of its rest angle, and the view
// buttons show it from the front or from the side. It is completed as soon as it starts; play goes
// on until the child leaves with the header.

#include <string_view>

#include "framework/logic/activity.h"

namespace a_5_1_2::Logic {

// It reads no data file: the dummies, the view icons, the sheep and the click are the scene's.
class Activity_5_1_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_2.Logic.Activity_5_1_2";
  std::string_view TypeName() const override { return kTypeName; }

  void OnActivityLoaded() override { MarkAsCompleted(); }
  void DoReset() override {}
  void Validate() override {}
};

}  // namespace a_5_1_2::Logic
