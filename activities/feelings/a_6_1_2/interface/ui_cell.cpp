/*
 * Looks up a picture's variant by id and shows, hides or animates it, passing over handles whose
 * object is gone.
 */
#include "activities/feelings/a_6_1_2/interface/ui_cell.h"

namespace a_6_1_2::Interface {

void UICell::CellData::Toggle(bool visible) {
  if (auto* object = root.Get()) object->SetActive(visible);
}

void UICell::CellData::Play() {
  for (const auto& handle : spriteAnimations) {
    if (auto* animation = handle.Get()) {
      animation->SetEnabled(true);
      animation->Play(true, true);
    }
  }
}

UICell::CellData* UICell::GetCell(int cellId) {
  for (CellData& cell : cells) {
    // Points into cells, so the result must not be kept across a change to that vector.
    if (cell.id == cellId) return &cell;
  }
  return nullptr;
}

void UICell::VisitReferences(engine::ReferenceVisitor& visitor) {
  for (CellData& cell : cells) {
    visitor(cell.root);
    visitor(cell.spriteAnimations);
  }
}

}  // namespace a_6_1_2::Interface
