// The posable dummy, played through its scene: completed at start, limbs that point at the finger
// within their range (hanging ones and the standing head alike), the view buttons and the sheep's
// blink on the fake clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/body/a_5_1_2/logic/activity_5_1_2.h"
#include "activities/body/a_5_1_2/logic/drag_body_part.h"
#include "activities/body/a_5_1_2/scene.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_5_1_2::Logic::Activity_5_1_2;
using a_5_1_2::Logic::DragBodyPart;

constexpr const char* kFront = "Activity_5_1_2/UI/Dummies/FrontDummy/Torso/";
constexpr float kRadius = 300;

class A_5_1_2Dummy : public activity_test::ActivityTest {
 protected:
  A_5_1_2Dummy() : ActivityTest(a_5_1_2::kActivity, a_5_1_2::BuildScene), touch(world) {}

  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
  }
  engine::Object& Limb(const std::string& path) { return *Find(kFront + path); }
  static float Local(const engine::Object& limb) {
    float z = limb.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // A world point `kRadius` from the limb's joint, in the direction `degrees` (0 right, 90 up).
  static engine::Vec3 Toward(const engine::Object& limb, float degrees) {
    const engine::Vec3 joint = limb.transform().position();
    const float scale = limb.transform().lossyScale().x;
    const float r = degrees / DragBodyPart::kRadToDeg;
    return {joint.x + kRadius * scale * std::cos(r), joint.y + kRadius * scale * std::sin(r), 0};
  }
  bool Shown(const std::string& path) { return Find(path)->activeSelf(); }

  activity_test::DragTouch touch;
};

TEST_F(A_5_1_2Dummy, ItIsCompletedAsItStarts) {
  Start();
  EXPECT_TRUE(Activity<Activity_5_1_2>().Completed());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_5_1_2Dummy, AHangingLimbFollowsTheFingerRoundItsJointUntilItsLimit) {
  Start();
  engine::Object& arm = Limb("RightUpperArm");
  auto& part = *arm.GetComponent<DragBodyPart>();
  EXPECT_FLOAT_EQ(part.OffsetRotation(), 90) << "pivoted at its top";
  // The finger's direction from the shoulder, and the arm's angle after it: straight down is 0, and
  // past a quarter turn the arm keeps the last angle it had inside the range.
  const struct {
    float finger;
    float angle;
  } sweep[] = {{-90, 0},  {-60, 30},   {-30, 60},   {-5, 85},   {3, 85},    {45, 85},
               {-45, 45}, {-120, -30}, {-175, -85}, {170, -85}, {-100, -10}};
  for (const auto& step : sweep) {
    part.PointAt(Toward(arm, step.finger));
    EXPECT_NEAR(Local(arm), step.angle, 0.01f) << "finger at " << step.finger;
  }
}

TEST_F(A_5_1_2Dummy, AStandingHeadAndAJointUnderATurnedLimbPointAtTheFingerToo) {
  Start();
  engine::Object& head = Limb("Head");
  auto& neck = *head.GetComponent<DragBodyPart>();
  EXPECT_FLOAT_EQ(neck.OffsetRotation(), -90) << "pivoted at its bottom";
  neck.PointAt(Toward(head, 60));
  EXPECT_NEAR(Local(head), -30, 0.01f);
  neck.PointAt(Toward(head, 10));
  EXPECT_NEAR(Local(head), -30, 0.01f) << "the head turns a little less than a limb";

  // The lower arm's angle is its own, from the elbow: in line with a turned upper arm it reads 0.
  engine::Object& upper = Limb("LeftUpperArm");
  engine::Object& lower = Limb("LeftUpperArm/LeftLowerArm");
  upper.GetComponent<DragBodyPart>()->PointAt(Toward(upper, -135));
  ASSERT_NEAR(Local(upper), -45, 0.01f);
  lower.GetComponent<DragBodyPart>()->PointAt(Toward(lower, -135));
  EXPECT_NEAR(Local(lower), 0, 0.01f);
  lower.GetComponent<DragBodyPart>()->PointAt(Toward(lower, -90));
  EXPECT_NEAR(Local(lower), 45, 0.01f);
}

TEST_F(A_5_1_2Dummy, AFingerDragTurnsTheLimbAndTakesItsHintAway) {
  Start();
  engine::Object& arm = Limb("RightUpperArm");
  ASSERT_TRUE(Shown("Activity_5_1_2/UI/Dummies/Hint"));
  // Press on the arm, then lead the finger out to the side below the shoulder.
  const engine::Vec2 start = *engine::TouchPointOf(arm);
  touch.Press(start);
  touch.Glide(start, start + engine::Vec2{150, 0}, 8);
  touch.Release(start + engine::Vec2{150, 0});
  EXPECT_GT(Local(arm), 20) << "the arm swung out toward the finger";
  EXPECT_LT(Local(arm), 90);
  EXPECT_FALSE(Find("Activity_5_1_2/UI/Dummies")->child(0).activeSelf())
      << "the hint hides at the first drag";
}

TEST_F(A_5_1_2Dummy, EachViewButtonShowsItsDummyAndHandsTheTapToTheOther) {
  Start();
  const std::string views = "Activity_5_1_2/UI/Views/";
  engine::Object& front = *Find("Activity_5_1_2/UI/Dummies/FrontDummy");
  EXPECT_NE(WholeAndTappable(*Find(views + "FrontView")), "") << "the front is shown: its button is off";
  EXPECT_EQ(WholeAndTappable(*Find(views + "SideView")), "");
  Limb("RightUpperArm").GetComponent<DragBodyPart>()->PointAt(Toward(Limb("RightUpperArm"), -45));
  const float pose = Local(Limb("RightUpperArm"));

  Tap(views + "SideView");
  world.RunFor(0.6f);
  EXPECT_FALSE(front.activeSelf());
  EXPECT_TRUE(Shown("Activity_5_1_2/UI/Dummies/SideDummy"));
  EXPECT_EQ(WholeAndTappable(*Find(views + "FrontView")), "");
  EXPECT_NE(WholeAndTappable(*Find(views + "SideView")), "");

  Tap(views + "FrontView");
  world.RunFor(0.6f);
  EXPECT_TRUE(front.activeSelf());
  EXPECT_FALSE(Find("Activity_5_1_2/UI/Dummies")->child(2).activeSelf()) << "the side dummy hides";
  EXPECT_FLOAT_EQ(Local(Limb("RightUpperArm")), pose) << "a hidden dummy keeps its pose";
}

TEST_F(A_5_1_2Dummy, TheSheepClosesItsEyesForHalfASecondEveryFiveSeconds) {
  Start();
  auto* sheep = Find("Activity_5_1_2/UI/Sheep")->GetComponent<engine::UISprite>();
  // The step starts with the scene, a little before the activity has loaded.
  ASSERT_TRUE(RunUntil([&] { return sheep->spriteName() == "sheep/closed"; }, 6 * 60));
  world.RunFor(0.45f);
  EXPECT_EQ(sheep->spriteName(), "sheep/closed");
  world.RunFor(0.1f);
  EXPECT_EQ(sheep->spriteName(), "sheep/open");
  world.RunFor(4.85f);
  EXPECT_EQ(sheep->spriteName(), "sheep/open");
  world.RunFor(0.1f);
  EXPECT_EQ(sheep->spriteName(), "sheep/closed");
}

TEST_F(A_5_1_2Dummy, EveryLimbAndButtonIsWholeAndTappableOnEveryScreen) {
  Start();
  const char* limbs[] = {"Head", "RightUpperArm", "LeftUpperArm/LeftLowerArm", "RightUpperLeg",
                         "LeftUpperLeg/LeftLowerLeg"};
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const char* limb : limbs) EXPECT_EQ(WholeAndTappable(Limb(limb)), "") << limb;
    EXPECT_EQ(WholeAndTappable(*Find("Activity_5_1_2/UI/Views/SideView")), "");
  }
}

}  // namespace
