#pragma once
// Activity 8.3.2, the farm picture puzzle: the slice puzzle's free play over six farm pictures, each
// cut into 2 to 20 pieces; every finished puzzle marks the activity completed, and the child goes back
// to the menu to choose again.

#include <string_view>

#include "framework/interface/slice_puzzle/puzzle_menu_activity.h"

namespace a_8_3_2::Logic {

class Activity_8_3_2 : public a_4_2_3::Logic::PuzzleMenuActivity {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_2.Logic.Activity_8_3_2";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace a_8_3_2::Logic
