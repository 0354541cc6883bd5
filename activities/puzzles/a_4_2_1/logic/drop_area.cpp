/*
 * Gives a place its id from its own piece, its settling point and a silent way to empty it.
 */
#include "activities/puzzles/a_4_2_1/logic/drop_area.h"

namespace a_4_2_1::Logic {

void DropArea::Awake() {
  piece = object().GetComponent<Piece>();
  if (const Piece* own = piece.Get()) id = static_cast<int>(own->Id());
  SetIsEnabled(startsEnabled);
}

engine::Transform& DropArea::Center() const {
  if (engine::Object* at = center.Get()) return at->transform();
  return transform();
}

void DropArea::ClearSilently() {
  // Put away first, since Target no longer gives the shape after SetTarget.
  if (DragPiece* shape = Target()) shape->PutAway();
  SetTarget(nullptr);
}

}  // namespace a_4_2_1::Logic
