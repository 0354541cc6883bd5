#pragma once
// The rules of the domino chains that need no scene: how an angle read from a rotation is compared,
// whether a slot is right, and where a piece's turn button sits on a slot that lies across.

namespace a_2_2_1::Logic {

// Rounded to whole degrees and folded into [0, 360): a piece turned to -90 or 270 reads the same,
// and one that reads 360 matches a slot that reads 0.
int FoldAngle(float degrees);

// Whether two angles name the same whole-degree orientation.
bool SameAngle(float a, float b);

// A slot lies across (a horizontal slot) when its angle is about 90 or 270.
bool LiesAcross(float slotAngle);

// Right when the slot holds the piece that belongs to it, turned to the slot's angle. A piece turned
// half round is wrong even when its two halves are equal.
bool SlotIsRight(bool holdsItsPiece, float pieceAngle, float slotAngle);

// The turn button's local y on a slot that lies across, before the slot's side flips it: close under
// the piece while the piece lies along the slot (about 90 or 270, or -90), farther while it stands
// across it.
inline constexpr float kButtonNear = -75;
inline constexpr float kButtonFar = -115;
float AcrossButtonY(float pieceAngle);

// After a quarter turn on a slot that lies across: the button moves between the near and the far
// place; `factorY` (1, or -1 on a slot whose button sits above) keeps its side.
float ButtonYAfterTurn(float buttonY, int factorY);

}  // namespace a_2_2_1::Logic
