// The clock-hand turn: steps of a fixed angle at a fixed rate while enabled, by the call "RotateStep".

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "framework/logic/step_rotate.h"

namespace {

using Common::Logic::StepRotate;

TEST(StepRotate, TurnsClockwiseInStepsWhileEnabled) {
  engine::testing::World world;
  engine::Object& hand = world.CreateObject("Hand");
  auto& rotate = hand.AddComponent<StepRotate>();
  // The repeating call is scheduled on enabling, before any frame. Clockwise is a negative turn
  // about z.
  EXPECT_TRUE(rotate.IsInvoking("RotateStep"));
  world.Step();
  EXPECT_FLOAT_EQ(hand.transform().localEulerAngles().z, -30.f) << "the first step comes at once";
  world.RunFor(0.95f);
  // Steps at 0, 0.1 and so on up to 0.9 s make ten turns of 30 degrees, or -300. The tolerance is
  // one step, for a call that falls on either side of a frame.
  EXPECT_NEAR(hand.transform().localEulerAngles().z, -300.f, 30.f) << "ten steps a second";

  rotate.SetEnabled(false);
  EXPECT_FALSE(rotate.IsInvoking("RotateStep"));
  const float stopped = hand.transform().localEulerAngles().z;
  world.RunFor(1);
  EXPECT_FLOAT_EQ(hand.transform().localEulerAngles().z, stopped);
}

TEST(StepRotate, RateAndStepAreTheScenes) {
  engine::testing::World world;
  engine::Object& hand = world.CreateObject("Hand");
  // An inactive object holds back enabling, so rate and step are in place before the first call is
  // scheduled.
  hand.SetActive(false);
  auto& rotate = hand.AddComponent<StepRotate>();
  rotate.rate = 0.5f;
  rotate.step = 90;
  hand.SetActive(true);
  // Rate is the seconds between steps: three steps of 90 degrees give -270, and the extra 0.02 s
  // lets the one due at 1 s happen.
  world.RunFor(1.02f);
  EXPECT_FLOAT_EQ(hand.transform().localEulerAngles().z, -270.f) << "at 0, 0.5 and 1 s";
}

}  // namespace
