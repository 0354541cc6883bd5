#pragma once
// The drawn cut lines of one piece count, over the board while its puzzle is being solved.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_grid.h"

namespace a_4_2_3::Logic {

class LinesContainer : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.LinesContainer";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: spaces the column lines across the board's width; may be absent.
  engine::Handle<engine::UIGrid> grid;

  // The grid's cells one column of the count wide, laid out at once; then the lines shown.
  void Show(int containerWidth, int containerHeight, int sliceCount);
  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(grid); }
};

}  // namespace a_4_2_3::Logic
