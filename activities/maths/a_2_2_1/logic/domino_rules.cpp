/*
 * Pure angle and button arithmetic, tolerant of the small errors in angles read back from
 * rotations.
 */
#include "activities/maths/a_2_2_1/logic/domino_rules.h"

#include <cmath>

namespace a_2_2_1::Logic {

namespace {

bool About(float value, float target) { return std::fabs(value - target) < 0.5f; }

}  // namespace

int FoldAngle(float degrees) {
  if (!std::isfinite(degrees)) return 0;
  const long rounded = std::lround(degrees);
  // The remainder keeps the sign in C++, hence the added 360: -450 gives -90, then 270. An input
  // of 359.6 rounds to 360 and gives 0.
  const long folded = ((rounded % 360) + 360) % 360;
  return static_cast<int>(folded);
}

bool SameAngle(float a, float b) { return FoldAngle(a) == FoldAngle(b); }

bool LiesAcross(float slotAngle) {
  const int angle = FoldAngle(slotAngle);
  return angle == 90 || angle == 270;
}

bool SlotIsRight(bool holdsItsPiece, float pieceAngle, float slotAngle) {
  return holdsItsPiece && SameAngle(pieceAngle, slotAngle);
}

float AcrossButtonY(float pieceAngle) {
  const bool along = About(pieceAngle, -90) || About(pieceAngle, 90) || About(pieceAngle, 270);
  return along ? kButtonNear : kButtonFar;
}

// The old sign is ignored and factorY sets the new one: 115 with -1 gives 75, and 75 with -1 gives
// 115.
float ButtonYAfterTurn(float buttonY, int factorY) {
  const bool far = About(buttonY, kButtonFar) || About(buttonY, -kButtonFar);
  return static_cast<float>(factorY) * (far ? kButtonNear : kButtonFar);
}

}  // namespace a_2_2_1::Logic
