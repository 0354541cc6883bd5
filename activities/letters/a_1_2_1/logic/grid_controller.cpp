/*
 * Records the tiles in the order BuildBoard adds them, and clears their highlights before a tap
 * lights one.
 */
#include "activities/letters/a_1_2_1/logic/grid_controller.h"

namespace a_1_2_1::Logic {

void GridController::AddItemLetter(ItemLetter& iLetter) { itemLetterList.emplace_back(&iLetter); }

void GridController::ResetAllLetterColor() {
  for (const auto& handle : itemLetterList) {
    if (ItemLetter* letter = handle.Get()) letter->SetColor(true);
  }
}

}  // namespace a_1_2_1::Logic
