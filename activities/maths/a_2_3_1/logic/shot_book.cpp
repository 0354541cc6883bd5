#include "activities/maths/a_2_3_1/logic/shot_book.h"

namespace a_2_3_1::Logic {

namespace {

bool IsScoop(int layer) { return layer >= 2 && layer <= 4; }

}  // namespace

void ShotBook::Reset() {
  shootLevelId = 1;
  orderCorrect = true;
  correct = true;
  positionType = PositionType::BaseFirst;
}

ShotBook::Shot ShotBook::Shoot(int layer, bool matches) {
  if (shootLevelId == 1) positionType = layer == 1 ? PositionType::BaseFirst : PositionType::BaseNotFirst;
  if (correct) {
    if (orderCorrect) {
      orderCorrect = layer == shootLevelId;
      correct = orderCorrect && matches;
    } else {
      correct = false;
    }
  } else if (IsScoop(layer) && orderCorrect) {
    // After a wrong flavour a scoop out of order still falls; a cone or topping just stacks.
    orderCorrect = layer == shootLevelId;
  }
  Shot shot;
  shot.slot = shootLevelId;
  shot.falls = !orderCorrect;
  shot.tilted = layer == 1 && shootLevelId > 1;
  ++shootLevelId;
  return shot;
}

}  // namespace a_2_3_1::Logic
