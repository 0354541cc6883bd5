#pragma once
// The places of a slice puzzle's board: one per piece, where that piece was cut from.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/slice_puzzle/drop_area.h"

namespace a_4_2_3::Logic {

class DropPool : public PooleableTypedBehaviour<DropArea> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.DropPool";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the widget whose width and height lay the places out.
  engine::Handle<engine::UIWidget> root;

  // Places "Drop - 00" .. for pieces 0 to sliceCount - 1, each with a collider the size of its piece.
  void Load(int sliceCount);

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    PooleableTypedBehaviour<DropArea>::VisitReferences(visitor);
    visitor(root);
  }
};

}  // namespace a_4_2_3::Logic
