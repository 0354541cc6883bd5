#pragma once
// The drop target over the bars: a tile dropped anywhere on the score is taken, whichever slot lies
// under the finger, and goes to the next free slot. It never holds a piece itself.

#include <string_view>

#include "framework/interface/ui_droppable_base.h"

namespace a_3_2_2::Logic {

class ScoreTarget : public Common::Interface::UIDroppableBase {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.ScoreTarget";
  std::string_view TypeName() const override { return kTypeName; }

  bool IsEmpty() const override { return true; }
};

}  // namespace a_3_2_2::Logic
