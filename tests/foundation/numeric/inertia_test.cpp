/*
 * Checks smoothed values and accelerated speeds, one axis or three, by stepping them through
 * simulated frames and comparing where they end up. Update takes no time argument, so the frame
 * length comes from the testing World each stepping test creates first. RunFor then pairs one
 * world step with one Update per frame. Tests write the target, let frames pass, and read the
 * value back; the Init tests settle without frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/testing/world.h"
#include "foundation/numeric/accelerated_speed.h"
#include "foundation/numeric/inertia.h"
#include "foundation/numeric/inertia3d.h"
#include "foundation/numeric/range.h"

namespace {

// Runs frames of the world and steps the value once in each, as its owner's Update would.
template <class T>
void RunFor(engine::testing::World& world, T& value, int frames) {
  // The world steps before the value does, so each Update has a new frame of its own to consume.
  for (int i = 0; i < frames; ++i) {
    world.Step();
    value.Update();
  }
}

TEST(Inertia, MovesTowardItsTargetWithinItsRange) {
  engine::testing::World world;
  Inertia inertia(0.5f, 0.1f, std::make_shared<Range>(0, 1));
  // The target is a plain field, so 2 is stored although the range ends at 1. Update brings it
  // into the range, which is why the target itself reads 1 after the loop.
  inertia.target = 2;
  float previous = inertia.value;
  // Checking after each frame, not just at the end, catches an overshoot that would later settle
  // back.
  for (int i = 0; i < 60; ++i) {
    RunFor(world, inertia, 1);
    EXPECT_GE(inertia.value, previous) << "never turns back";
    EXPECT_LE(inertia.value, 1.f) << "the range limits the target";
    previous = inertia.value;
  }
  EXPECT_FLOAT_EQ(inertia.target, 1);
  EXPECT_FLOAT_EQ(inertia.value, 1);
}

TEST(Inertia, InitSettlesAtOnceOnTheLimitedTarget) {
  engine::testing::World world;
  Inertia inertia(0.5f, 1, std::make_shared<Range>(0, 1));
  inertia.Init(5);
  EXPECT_EQ(inertia.value, 1);
  EXPECT_EQ(inertia.target, 1);
  EXPECT_EQ(inertia.time, 1) << "the smoothing time is put back";
  EXPECT_FALSE(static_cast<bool>(inertia));
}

TEST(Inertia, SnapsOntoTheTargetWhenCloserThanTheSnapDistance) {
  engine::testing::World world;
  world.Step();
  Inertia inertia(0, 1);
  // The gap is tiny but not zero, so the value still counts as moving. With a smoothing time of 1
  // a single ordinary step would cover only part of it, so exact equality after one Update shows
  // the snap.
  inertia.target = 0.00004f;
  EXPECT_TRUE(static_cast<bool>(inertia));
  inertia.Update();
  EXPECT_EQ(inertia.value, 0.00004f);
  EXPECT_FALSE(static_cast<bool>(inertia)) << "no longer moving";
  inertia.target = 1;
  inertia.Update();
  EXPECT_TRUE(static_cast<bool>(inertia));
}

TEST(Inertia, AnAngleTakesTheShorterWayRound) {
  engine::testing::World world;
  Inertia angle(350, 0.2f);
  angle.isAngle = true;
  angle.target = 10;
  float previous = angle.value;
  for (int i = 0; i < 120; ++i) {
    RunFor(world, angle, 1);
    EXPECT_GE(angle.value, previous) << "through 360 (that is 0), never down through 180";
    previous = angle.value;
  }
  // The value isn't wrapped back at 360: it starts at 350 and never falls, so it ends near 370,
  // and fmod turns that into 10.
  EXPECT_NEAR(std::fmod(angle.value, 360.f), 10, 0.01f);
}

TEST(Inertia, AStepThatGivesNotANumberKeepsThePreviousValue) {
  engine::testing::World world;
  Inertia inertia(3, 0.5f);
  inertia.target = 4;
  // Two good steps move the value off its starting 3, so the check below can tell keeping the last
  // value from going back to the first.
  RunFor(world, inertia, 2);
  const float good = inertia.value;
  inertia.target = std::numeric_limits<float>::quiet_NaN();
  RunFor(world, inertia, 1);
  EXPECT_EQ(inertia.value, good);
  EXPECT_EQ(inertia.prevValue, good);
  inertia.target = 5;
  // A NaN left in any state carried between steps would spoil this approach too, so reaching 5
  // shows that the bad step left nothing behind.
  RunFor(world, inertia, 240);
  EXPECT_FLOAT_EQ(inertia.value, 5) << "a good target later moves it again";
}

TEST(Inertia, UseSpeedLimitsTheRateOfChange) {
  engine::testing::World world;
  // With so short a smoothing time the value would come close to 100 within these frames, so it is
  // the speed limit that holds it down.
  Inertia inertia(0, 0.01f);
  inertia.useSpeed = true;
  inertia.speed = 2;
  inertia.target = 100;
  RunFor(world, inertia, 60);
  EXPECT_GT(inertia.value, 0.5f);
  EXPECT_LE(inertia.value, 2.f) << "at most 2 units in one second";
}

TEST(Inertia, SmoothingDoesNotDependOnTheFrameRate) {
  float values[2];
  const float rates[2] = {30, 120};
  for (int k = 0; k < 2; ++k) {
    engine::testing::World world(1.f / rates[k]);
    Inertia inertia(0, 0.3f);
    inertia.target = 10;
    // Both runs last half a second: 15 frames at 30 per second, 60 frames at 120.
    RunFor(world, inertia, static_cast<int>(rates[k] * 0.5f));
    values[k] = inertia.value;
  }
  EXPECT_NEAR(values[0], values[1], 0.1f);
  // These bounds make the agreement meaningful: two values stuck at 0, or both already at 10,
  // would also be equal.
  EXPECT_GT(values[0], 5);
  EXPECT_LT(values[0], 10);
}

TEST(Inertia, InitWithoutAValueJumpsToTheTarget) {
  Inertia inertia(0, 1);
  inertia.target = 3;
  inertia.Init();
  EXPECT_EQ(inertia.value, 3);
  EXPECT_EQ(inertia.prevValue, 3);
  EXPECT_EQ(static_cast<float>(inertia), 3);
}

TEST(Inertia3D, EachAxisFollowsItsTarget) {
  engine::testing::World world;
  Inertia3D inertia({0, 0, 0}, 0.1f);
  inertia.SetTarget({1, -2, 3});
  EXPECT_EQ(inertia.target(), (engine::Vec3{1, -2, 3}));
  RunFor(world, inertia, 120);
  EXPECT_EQ(static_cast<engine::Vec3>(inertia), (engine::Vec3{1, -2, 3}));
  inertia.Init({5, 6, 7});
  EXPECT_EQ(inertia.value(), (engine::Vec3{5, 6, 7}));
  EXPECT_EQ(inertia.target(), (engine::Vec3{5, 6, 7}));
  // Init resets the previous value on each axis as well, so no old motion is left over.
  EXPECT_EQ(inertia.y.prevValue, 6);
}

TEST(Inertia3D, SettingsReadFromXWrittenToAll) {
  Inertia3D inertia({}, 0.5f);
  EXPECT_EQ(inertia.time(), 0.5f);
  inertia.SetTime(2);
  inertia.SetUseSpeed(true);
  inertia.SetSpeed(3);
  EXPECT_EQ(inertia.z.time, 2);
  EXPECT_TRUE(inertia.y.useSpeed);
  EXPECT_EQ(inertia.y.speed, 3);
  EXPECT_FALSE(inertia.range().has_value()) << "no range yet";
  Range3D box(engine::Vec2{0, 1}, engine::Vec2{0, 1}, engine::Vec2{0, 1});
  inertia.SetRange(box);
  box.x->max = 4;
  EXPECT_EQ(inertia.rangeX()->max, 4) << "the ranges are shared";
  ASSERT_TRUE(inertia.range().has_value());
  EXPECT_EQ(inertia.range()->x, box.x);
}

TEST(AcceleratedSpeed, GainsAndLosesOneSpeedDeltaPerTime) {
  engine::testing::World world(0.1f);
  AcceleratedSpeed speed(0, 2, 2);
  speed.SetTarget(4);
  EXPECT_EQ(speed.speedDelta, 4);
  for (int i = 0; i < 10; ++i) {
    world.Step();
    // Update clears the active flag, so the caller has to set it again in each frame in which it
    // wants to accelerate.
    speed.SetActive(true);
    speed.Update();
  }
  EXPECT_NEAR(speed.value, 2, 1e-4f) << "2 per second for 1 s";
  EXPECT_FALSE(speed.active) << "it switches itself off after each step";
  EXPECT_NEAR(static_cast<float>(speed), 0.2f, 1e-4f) << "the distance of this frame";
  // RunFor never sets the flag, so these frames decelerate: 4 over 2 s is 0.2 per 0.1 s frame, and
  // five frames take 2 down to 1.
  RunFor(world, speed, 5);
  EXPECT_NEAR(speed.value, 1, 1e-4f) << "back toward 0 at 2 per second";
  // Ten frames could take off 2 while only 1 is left, so this also checks that the speed stops at
  // 0 and doesn't turn negative.
  RunFor(world, speed, 10);
  EXPECT_EQ(speed.value, 0);
}

TEST(AcceleratedSpeed, ConstructionAloneDoesNotMoveAndNegativeTimesAreIgnored) {
  engine::testing::World world(0.1f);
  AcceleratedSpeed speed(4, 1, 1);
  speed.SetActive(true);
  RunFor(world, speed, 3);
  EXPECT_EQ(speed.value, 0) << "speedDelta stays 0 until the target is set";
  speed.SetAccelerationTime(-1);
  speed.SetDecelerationTime(-3);
  EXPECT_EQ(speed.accelerationTime, 1);
  EXPECT_EQ(speed.decelerationTime, 1);
  speed.SetTarget(0);
  EXPECT_EQ(speed.speedDelta, 4) << "a target of 0 takes the size of the old one";
  speed.SetActive(false);
  EXPECT_FALSE(speed.active);
}

TEST(AcceleratedSpeed3D, DrivesThreeAxes) {
  engine::testing::World world(0.5f);
  AcceleratedSpeed3D speed;
  speed.SetTarget({2, 0, -2});
  world.Step();
  speed.SetActive(true);
  EXPECT_TRUE(speed.active());
  speed.Update();
  EXPECT_EQ(speed.x->value, 1);
  EXPECT_EQ(speed.z->value, -1);
  // The conversion gives the distance for the frame, not the speed: 1 per second over a 0.5 s
  // frame is 0.5.
  EXPECT_EQ(static_cast<engine::Vec3>(speed), (engine::Vec3{0.5f, 0, -0.5f}));
  EXPECT_FALSE(speed.active());
}

}  // namespace
