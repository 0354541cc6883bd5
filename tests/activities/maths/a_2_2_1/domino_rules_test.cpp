// The slot check and the turn button's places, without a scene.

#include <gtest/gtest.h>

#include "activities/maths/a_2_2_1/logic/domino_rules.h"

namespace {

using namespace a_2_2_1::Logic;

TEST(A_2_2_1Rules, AnglesFoldIntoOneTurn) {
  struct Case {
    float degrees;
    int folded;
  };
  for (const Case& c : {Case{0, 0},
                        {90, 90},
                        {180, 180},
                        {270, 270},
                        {360, 0},
                        {-90, 270},
                        {-180, 180},
                        {-360, 0},
                        {450, 90},
                        {359.6f, 0},
                        {89.6f, 90},
                        {-0.4f, 0},
                        {719.7f, 0}}) {
    EXPECT_EQ(FoldAngle(c.degrees), c.folded) << c.degrees;
  }
}

TEST(A_2_2_1Rules, ASlotIsRightWithItsOwnPieceAtItsAngleHoweverTheAnglesRead) {
  // The piece's angle against a standing slot (read 0) and a slot across (read 90 or -270).
  struct Case {
    float piece;
    bool onStanding;
    bool onAcross;
  };
  for (const Case& c : {Case{0, true, false},
                        {90, false, true},
                        {180, false, false},
                        {270, false, false},
                        {360, true, false},
                        {-90, false, false},
                        {-270, false, true},
                        {450, false, true}}) {
    SCOPED_TRACE(c.piece);
    EXPECT_EQ(SlotIsRight(true, c.piece, 0), c.onStanding);
    EXPECT_EQ(SlotIsRight(true, c.piece, 360), c.onStanding);
    EXPECT_EQ(SlotIsRight(true, c.piece, 90), c.onAcross);
    EXPECT_EQ(SlotIsRight(true, c.piece, -270), c.onAcross);
    // Another piece, or none, is never right, at any angle.
    EXPECT_FALSE(SlotIsRight(false, c.piece, c.piece));
  }
  // A piece turned half round is wrong even where its halves would look alike.
  EXPECT_FALSE(SlotIsRight(true, 180, 0));
  EXPECT_FALSE(SlotIsRight(true, 90, 270));
}

TEST(A_2_2_1Rules, OnlyNinetyAndTwoSeventyLieAcross) {
  for (float angle : {90.f, 270.f, -90.f, 450.f, 89.7f}) EXPECT_TRUE(LiesAcross(angle)) << angle;
  for (float angle : {0.f, 180.f, 360.f, -180.f, 45.f}) EXPECT_FALSE(LiesAcross(angle)) << angle;
}

TEST(A_2_2_1Rules, TheTurnButtonKeepsClearOfAPieceOnASlotAcross) {
  // Lying along the slot the piece is thin: the button sits close; standing across it, farther.
  EXPECT_EQ(AcrossButtonY(0), kButtonFar);
  EXPECT_EQ(AcrossButtonY(180), kButtonFar);
  EXPECT_EQ(AcrossButtonY(90), kButtonNear);
  EXPECT_EQ(AcrossButtonY(270), kButtonNear);
  EXPECT_EQ(AcrossButtonY(-90), kButtonNear);
  // Each quarter turn swaps the two places and keeps the side the slot gave (below, or above).
  EXPECT_EQ(ButtonYAfterTurn(kButtonFar, 1), kButtonNear);
  EXPECT_EQ(ButtonYAfterTurn(kButtonNear, 1), kButtonFar);
  EXPECT_EQ(ButtonYAfterTurn(-kButtonFar, -1), -kButtonNear);
  EXPECT_EQ(ButtonYAfterTurn(-kButtonNear, -1), -kButtonFar);
}

}  // namespace
