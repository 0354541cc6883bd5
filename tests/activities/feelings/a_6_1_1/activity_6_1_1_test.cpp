// Feeling robots, played through its scene: the red button's wait, the doors, wrong, missed and right
// drops with the copies left at home, the end on the fake clock, and a list of more pictures than
// robots.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/feelings/a_6_1_1/interface/door.h"
#include "activities/feelings/a_6_1_1/interface/face_draggable.h"
#include "activities/feelings/a_6_1_1/interface/robot.h"
#include "activities/feelings/a_6_1_1/logic/activity_6_1_1.h"
#include "activities/feelings/a_6_1_1/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_locution_button.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_6_1_1::Interface::Door;
using a_6_1_1::Interface::FaceDraggable;
using a_6_1_1::Interface::Robot;
using a_6_1_1::Logic::Activity_6_1_1;

constexpr const char* kRoot = "Activity_6_1_1/UI/";
// The instructions show 2.5 s and fade in 0.5 s.
constexpr float kPanelGone = 3.1f;

class A_6_1_1Robots : public activity_test::ActivityTest {
 protected:
  A_6_1_1Robots() : ActivityTest(a_6_1_1::kActivity, a_6_1_1::BuildScene), touch(world) {}

  void Start(bool waitPanel = true) {
    engine::random::Seed(5);
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
    if (waitPanel) world.RunFor(kPanelGone);
  }
  // The red button pressed and the doors open, the faces and robots alive.
  void Open() {
    Tap(std::string(kRoot) + "RedButton");
    world.RunFor(Door::kSheepDelay + TheDoor().AnimTime() + Robot::kFadeTime + 0.1f);
  }
  Activity_6_1_1& Activity() { return ActivityTest::Activity<Activity_6_1_1>(); }
  Door& TheDoor() { return *Find(std::string(kRoot) + "Doors")->GetComponent<Door>(); }
  engine::Object& Face(int code) { return *Find(std::string(kRoot) + "Faces/Face" + std::to_string(code)); }
  FaceDraggable& Draggable(int code) { return *Face(code).GetComponent<FaceDraggable>(); }
  bool HintShown() { return TheDoor().tutorialItem.Get()->object().activeSelf(); }
  engine::Object& RedButton() { return *Find(std::string(kRoot) + "RedButton"); }
  static bool Enabled(const engine::Object& object) {
    const auto* collider = object.GetComponent<engine::Collider2D>();
    return collider != nullptr && collider->enabled();
  }
  // The robots showing feeling `code`, in grid order.
  std::vector<Robot*> RobotsOf(int code) {
    std::vector<Robot*> out;
    for (const auto& handle : Activity().Robots()) {
      if (handle.Get()->Code() == code) out.push_back(handle.Get());
    }
    return out;
  }
  Robot* RobotNotOf(int code) {
    for (const auto& handle : Activity().Robots()) {
      if (handle.Get()->Code() != code) return handle.Get();
    }
    return nullptr;
  }
  static float PictureAlpha(const Robot& robot) { return robot.myTexture.Get()->finalAlpha(); }
  std::string LabelText() {
    const engine::UILabel* label = Activity().expressionLabel.Get();
    return label->object().activeSelf() ? label->text() : "";
  }
  engine::Object& Replay() { return *Find(std::string(kRoot) + "Replay"); }
  static bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
  }
  void PlaceAll() {
    for (int code = 1; code <= 4; ++code) {
      for (Robot* robot : RobotsOf(code)) {
        ASSERT_TRUE(touch.Drag(Face(code), robot->object()));
        world.RunFor(0.4f);
      }
    }
  }

  activity_test::DragTouch touch;
};

TEST_F(A_6_1_1Robots, TheRedButtonWaitsForTheDataAndTheFadedInstructions) {
  UseShippedActivity();
  Start(false);
  EXPECT_TRUE(Activity().DataLoaded());
  EXPECT_FALSE(Enabled(RedButton())) << "the instructions still show";
  EXPECT_FALSE(HintShown());
  ASSERT_TRUE(RunUntil([&] { return Activity().CanPress(); }));
  EXPECT_LE(Find(std::string(kRoot) + "Instructions")->GetComponent<engine::UIWidget>()->finalAlpha(), 0.01f);
  EXPECT_TRUE(Enabled(RedButton()));
  EXPECT_TRUE(HintShown());

  // The press: the sheep cheers 0.9 s later, as the doors start to slide; once open, play begins.
  Tap(std::string(kRoot) + "RedButton");
  EXPECT_FALSE(HintShown());
  auto* sheep = Find(std::string(kRoot) + "Sheep")->GetComponent<Common::Logic::SheepAnimationController>();
  world.RunFor(0.8f);
  EXPECT_FALSE(sheep->IsPlaying(Door::kOpenAnimation));
  EXPECT_FALSE(Enabled(Face(1)));
  world.RunFor(0.2f);
  EXPECT_TRUE(sheep->IsPlaying(Door::kOpenAnimation));
  EXPECT_FALSE(Enabled(RedButton()));
  world.RunFor(TheDoor().AnimTime() + Robot::kFadeTime);
  for (int code = 1; code <= 4; ++code) EXPECT_TRUE(Enabled(Face(code)));
  for (const auto& robot : Activity().Robots()) {
    EXPECT_TRUE(Enabled(robot.Get()->object()));
    EXPECT_FLOAT_EQ(PictureAlpha(*robot.Get()), 1.f);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_1_1Robots, WrongAndMissedDropsGoHomeEachWithItsOwnSound) {
  UseShippedActivity();
  Start();
  Open();
  const engine::Vec3 home = Draggable(1).DefaultPosition();
  TakeStarted();

  // Another feeling's robot: the wrong clip at once, home in 0.5 s, no return clip.
  ASSERT_TRUE(touch.Drag(Face(1), RobotNotOf(1)->object()));
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/wrong"}));
  world.RunFor(0.55f);
  EXPECT_TRUE(Near(Face(1).transform().localPosition(), home));
  EXPECT_EQ(TakeStarted(), std::vector<std::string>{});
  EXPECT_TRUE(Enabled(Face(1)));
  EXPECT_EQ(Activity().RobotsPlaced(), 0);

  // Beside every robot: home, and the return clip on arrival.
  ASSERT_TRUE(touch.Drag(Face(1), engine::Vec2{20, 20}));
  EXPECT_EQ(TakeStarted(), std::vector<std::string>{});
  world.RunFor(0.55f);
  EXPECT_TRUE(Near(Face(1).transform().localPosition(), home));
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/back"}));

  // Caught again while it glides home, it follows the finger.
  ASSERT_TRUE(touch.Drag(Face(1), engine::Vec2{20, 20}));
  world.RunFor(0.15f);
  const engine::Vec2 caught = *engine::TouchPointOf(Face(1));
  const engine::Vec2 to{caught.x + 150, caught.y - 150};
  touch.Press(caught);
  touch.Glide(caught, to, 6);
  const engine::Vec2 held = *engine::TouchPointOf(Face(1));
  EXPECT_NEAR(held.x, to.x, 2);
  EXPECT_NEAR(held.y, to.y, 2);
  touch.Release(to);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_1_1Robots, ARightDropNamesTheFeelingAndTheCopyAtHomeServesTheNextRobot) {
  UseShippedActivity();
  Start();
  Open();
  const std::vector<Robot*> joyful = RobotsOf(1);
  ASSERT_EQ(joyful.size(), 2u);
  const engine::Vec3 home = Draggable(1).DefaultPosition();
  FaceDraggable* first = &Draggable(1);
  TakeStarted();

  ASSERT_TRUE(touch.Drag(Face(1), joyful[0]->object()));
  world.RunFor(0.4f);
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/good"}));
  EXPECT_TRUE(first->Dropped());
  EXPECT_TRUE(Near(first->transform().position(), joyful[0]->transform().position()));
  EXPECT_FLOAT_EQ(PictureAlpha(*joyful[0]), 0.f) << "the picture vanishes under the face";
  EXPECT_FALSE(Enabled(joyful[0]->object()));
  EXPECT_EQ(LabelText(), "- ALEGRÍA -");
  EXPECT_TRUE(Enabled(Replay()));
  EXPECT_EQ(Replay().GetComponent<Common::Interface::UILocutionButton>()->Clip(),
            joyful[0]->ExpressionClip());
  EXPECT_EQ(Activity().RobotsPlaced(), 1);

  // The face at home is now the copy, which takes the next joyful robot.
  FaceDraggable* copy = &Draggable(1);
  ASSERT_NE(copy, first);
  EXPECT_TRUE(Near(copy->transform().localPosition(), home));
  EXPECT_TRUE(Enabled(copy->object()));
  EXPECT_FALSE(Enabled(first->object())) << "a placed face is not dragged again";

  // Pressing a face hides the word and the replay button until the next right drop.
  touch.Press(*engine::TouchPointOf(Face(2)));
  EXPECT_EQ(LabelText(), "");
  EXPECT_FALSE(Enabled(Replay()));
  touch.Release(*engine::TouchPointOf(Face(2)));
  world.RunFor(0.6f);

  ASSERT_TRUE(touch.Drag(Face(1), joyful[1]->object()));
  world.RunFor(0.4f);
  EXPECT_TRUE(copy->Dropped());
  EXPECT_EQ(Activity().RobotsPlaced(), 2);
  EXPECT_EQ(LabelText(), "- ALEGRÍA -");
  EXPECT_TRUE(Near(Draggable(1).transform().localPosition(), home)) << "and a third waits at home";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_1_1Robots, TheLastRobotEndsTheGameAndTheSheepWalksOff) {
  UseShippedActivity();
  Start();
  Open();
  PlaceAll();
  ASSERT_EQ(Activity().RobotsPlaced(), 8);
  EXPECT_FALSE(Activity().Completed());

  // Finish: 1 s, the end text and everything hidden, then completion and the doors closing.
  world.RunFor(0.5f);
  EXPECT_FALSE(Activity().Completed());
  world.RunFor(0.6f);
  EXPECT_TRUE(Activity().Completed());
  for (const auto& robot : Activity().Robots()) {
    EXPECT_FALSE(Enabled(robot.Get()->object()));
    EXPECT_FLOAT_EQ(PictureAlpha(*robot.Get()), 0.f);
  }
  for (int code = 1; code <= 4; ++code) EXPECT_FALSE(Enabled(Face(code)));
  const engine::Object& sheep = *Find(std::string(kRoot) + "Sheep");
  const float start = sheep.transform().localPosition().x;
  world.RunFor(TheDoor().AnimTime() + 0.1f);
  EXPECT_TRUE(Near(Find(std::string(kRoot) + "Doors/Left")->transform().localPosition(), {-252.5f, 0, 0}))
      << "the doors close";
  // After 0.5 s and 3 s of celebration the sheep walks off to the left.
  world.RunFor(3.5f);
  EXPECT_LT(sheep.transform().localPosition().x, start - 50);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// More pictures than robots: the placement gives each robot one picture and stops, and the game can
// still be finished.
TEST_F(A_6_1_1Robots, MorePicturesThanRobotsStillEnds) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // Feeling 1 claims six pictures: fourteen pictures for eight robots.
  const std::string from = "<feeling id=\"1\" first=\"1\" count=\"2\">";
  const std::size_t at = config.find(from);
  ASSERT_NE(at, std::string::npos);
  config.replace(at, from.size(), "<feeling id=\"1\" first=\"1\" count=\"8\">");
  Put("xmls/config.xml", config);
  Start();
  int given = 0;
  for (const auto& robot : Activity().Robots()) given += robot.Get()->HasPicture() ? 1 : 0;
  EXPECT_EQ(given, 8);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().front().find("gives 14 pictures"), std::string::npos) << Warnings().front();
  Open();
  PlaceAll();
  world.RunFor(1.2f);
  EXPECT_TRUE(Activity().Completed());
}

TEST_F(A_6_1_1Robots, EveryButtonAndFaceIsWholeAndTappableOnEveryScreen) {
  UseShippedActivity();
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    EXPECT_EQ(WholeAndTappable(RedButton()), "");
  }
  Open();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (int code = 1; code <= 4; ++code) EXPECT_EQ(WholeAndTappable(Face(code)), "");
    for (const auto& robot : Activity().Robots()) {
      engine::Object& object = robot.Get()->object();
      EXPECT_TRUE(engine::TouchPointOf(object).has_value()) << object.Path();
    }
  }
}

}  // namespace
