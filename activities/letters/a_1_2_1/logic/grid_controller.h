#pragma once
// The pool of the alphabet board's letter tiles, and the list of the tiles handed out, in board order.

#include <string_view>
#include <vector>

#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "engine/scene/handle.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

namespace a_1_2_1::Logic {

class GridController : public PooleableTypedBehaviour<ItemLetter> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_1.Logic.GridController";
  std::string_view TypeName() const override { return kTypeName; }

  const std::vector<engine::Handle<ItemLetter>>& ItemLetterList() const { return itemLetterList; }

  void AddItemLetter(ItemLetter& iLetter);
  // Gives every tile of the list its colours of a tile that is not highlighted.
  void ResetAllLetterColor();

 private:
  std::vector<engine::Handle<ItemLetter>> itemLetterList;
};

}  // namespace a_1_2_1::Logic
