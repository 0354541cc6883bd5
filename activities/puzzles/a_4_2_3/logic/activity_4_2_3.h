#pragma once
// Activity 4.2.3, the slice puzzle: free play over eight pictures, each cut into 2 to 20 pieces; every
// finished puzzle marks the activity completed, and the child goes back to the menu to choose again.

#include <string_view>

#include "framework/interface/slice_puzzle/puzzle_menu_activity.h"

namespace a_4_2_3::Logic {

class Activity_4_2_3 : public PuzzleMenuActivity {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.Activity_4_2_3";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace a_4_2_3::Logic
