// Butterfly wings: the deal of a pair, the right wing's steps, a wrong and a right check with the
// flight and the next butterfly, completion after every pattern and the restart at 1, the data it
// cannot play, and every screen shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/puzzles/a_4_1_2/logic/activity_4_1_2.h"
#include "activities/puzzles/a_4_1_2/logic/butterfly.h"
#include "activities/puzzles/a_4_1_2/logic/wing.h"
#include "activities/puzzles/a_4_1_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_4_1_2::Logic::Activity_4_1_2;

// Plays the butterfly activity by tapping: each tap steps the right wing to its next pattern, and
// the check button compares it with the left wing. Start loads the shipped data after SetUp has
// seeded the random deal. Match taps until the wings agree, and AnswerRight adds the check and
// waits for the flight and the next pair. The wait is needed because the wing and the button are
// switched off in between. Tests of unplayable data change the config before starting in the
// shell, so the return to the selector can be seen.
constexpr const char* kRightWing = "Activity_4_1_2/UI/Butterfly/RightWing";
constexpr const char* kCheck = "Activity_4_1_2/UI/ButtonCheck";
// The pause before the flight, the flight and the pause before the next butterfly, with a margin.
constexpr float kFlightAndNext = 0.75f + 3 + 1.5f + 0.2f;

class ButterflyWingsTest : public activity_test::ActivityTest {
 protected:
  ButterflyWingsTest() : ActivityTest(a_4_1_2::kActivity, a_4_1_2::BuildScene) {}

  // Runs before each test starts the activity, so the first right wing drawn is the same on every
  // run.
  void SetUp() override { engine::random::Seed(3); }

  Activity_4_1_2& activity() { return Activity<Activity_4_1_2>(); }
  int Left() { return activity().leftWing->TextureId(); }
  int Right() { return activity().rightWing->TextureId(); }
  bool RightTappable() { return activity().rightWing->wingCollider->enabled(); }
  bool CheckLive() { return activity().validateButton->IsEnabled(); }
  bool CheckPulses() { return activity().validateButton->IsBlinking(); }
  // Gives an empty string when nothing plays, so it has to be read soon after the check, while the
  // answer's sound lasts.
  std::string Answer() {
    const auto* source = activity().object().GetComponent<engine::AudioSource>();
    return source != nullptr && source->isPlaying() && source->clip() != nullptr ? source->clip()->Name()
                                                                                 : "";
  }

  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFrames(2);
  }
  // Ends after at most five taps with six patterns, as the steps wrap round through them all. The
  // right wing must be tappable, or its pattern never changes and the loop does not end.
  void Match() {
    while (Right() != Left()) Tap(kRightWing);
  }
  void AnswerRight() {
    Match();
    Tap(kCheck);
    world.RunFor(kFlightAndNext);
  }
};

TEST_F(ButterflyWingsTest, TheRightWingIsNeverDealtTheLeftPatternAndStepsRoundThemAll) {
  Start();
  ASSERT_EQ(activity().NumberWings(), 6);
  EXPECT_EQ(Left(), 1);
  EXPECT_TRUE(RightTappable());
  EXPECT_TRUE(CheckLive());
  // The right wing is drawn at random, so one deal proves little; many repeats would show a draw
  // equal to the left wing. Dealing again leaves the left pattern at 1, as the end of the test
  // confirms.
  for (int deal = 0; deal < 200; ++deal) {
    activity().SelectWings();
    EXPECT_NE(Right(), Left());
    EXPECT_GE(Right(), 1);
    EXPECT_LE(Right(), 6);
  }
  const int first = Right();
  for (int tap = 1; tap <= 6; ++tap) {
    Tap(kRightWing);
    // Patterns count from 1, so the sum shifts to 0-based, wraps and shifts back: from 5, the
    // first tap gives (4 + 1) % 6 + 1 = 6 and the second (4 + 2) % 6 + 1 = 1.
    EXPECT_EQ(Right(), (first - 1 + tap) % 6 + 1) << "tap " << tap;
  }
  EXPECT_EQ(Right(), first);
  EXPECT_EQ(Left(), 1);
}

TEST_F(ButterflyWingsTest, AWrongCheckKeepsThePairAndTheCheckBlinksUntilPressed) {
  Start();
  const int right = Right();
  Tap(kCheck);
  EXPECT_EQ(Answer(), "wrong");
  EXPECT_TRUE(CheckLive());
  world.RunFrames(2);
  EXPECT_TRUE(CheckPulses());
  // Still blinking after three more seconds without a press: the pulse does not run out by itself.
  world.RunFor(3);
  EXPECT_TRUE(CheckPulses());
  EXPECT_EQ(Right(), right);
  EXPECT_EQ(Left(), 1);
  EXPECT_TRUE(RightTappable());
  EXPECT_FALSE(activity().Completed());
}

TEST_F(ButterflyWingsTest, ARightCheckFliesTheButterflyAwayAndBringsTheNextPattern) {
  Start();
  auto& butterfly = *activity().butterfly.Get();
  const float homeY = butterfly.transform().localPosition().y;
  Match();
  Tap(kCheck);
  EXPECT_EQ(Answer(), "ok");
  EXPECT_FALSE(CheckLive());
  EXPECT_FALSE(RightTappable());
  // Times since the check: at 0.6 s the pause of 0.75 s still holds, and at 1.0 s the butterfly
  // flies. At 3.9 s the flight, over at 3.75 s, has left it high up with the check still off. At
  // 5.5 s the last pause, over at 5.25 s, has brought the next pair.
  world.RunFor(0.6f);
  EXPECT_FALSE(butterfly.Flying());
  world.RunFor(0.4f);
  EXPECT_TRUE(butterfly.Flying());
  world.RunFor(2.9f);
  EXPECT_GT(butterfly.transform().localPosition().y, homeY + 700);
  EXPECT_FALSE(CheckLive());
  world.RunFor(1.6f);
  EXPECT_FALSE(butterfly.Flying());
  // The same butterfly is used again, so height, turn and wing scale must all be back at their
  // starting values.
  EXPECT_FLOAT_EQ(butterfly.transform().localPosition().y, homeY);
  EXPECT_FLOAT_EQ(butterfly.transform().localEulerAngles().z, 0);
  EXPECT_FLOAT_EQ(activity().rightWing->textureScale->transform().localScale().x, 1);
  EXPECT_EQ(Left(), 2);
  EXPECT_NE(Right(), 2);
  EXPECT_TRUE(CheckLive());
  EXPECT_TRUE(CheckPulses());
  EXPECT_TRUE(RightTappable());
  EXPECT_FALSE(activity().Completed());
}

TEST_F(ButterflyWingsTest, EveryPatternRightCompletesAndTheOrderStartsAgainAtOne) {
  Start();
  // Five right answers lead from pattern 1 to 6 without completing; only the answer to pattern 6
  // completes, and the left wing then wraps to 1.
  for (int answer = 1; answer <= 5; ++answer) AnswerRight();
  EXPECT_EQ(Left(), 6);
  EXPECT_FALSE(activity().Completed());
  AnswerRight();
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Left(), 1);
  EXPECT_NE(Right(), 1);
  EXPECT_TRUE(Errors().empty());
}

class TooFewWingsTest : public ButterflyWingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TooFewWingsTest, AreNamedNothingIsDrawnAndTheChildIsLedBackToTheSelector) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const std::string var = "<var name=\"wings\">6</var>";
  // Makes sure the tag is there: replace would throw on npos.
  ASSERT_NE(config.find(var), std::string::npos);
  config.replace(config.find(var), var.size(),
                 "<var name=\"wings\">" + std::to_string(GetParam()) + "</var>");
  Put("xmls/config.xml", config);
  StartInShell("es");
  // The activity leaves by itself, without any tap; its data must then still be marked as not
  // completed.
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_4_1_2>() == nullptr; }));
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Activity_4_1_2: config.xml var \"wings\" is " +
                                     std::to_string(GetParam()) + ", at least 2 patterns are needed"});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(4, 1, 2)->Completed());
}

// With one pattern no right wing could differ from the left, so 1 is the highest count refused; 0
// covers an empty set.
INSTANTIATE_TEST_SUITE_P(Wings, TooFewWingsTest, ::testing::Values(1, 0));

TEST_F(ButterflyWingsTest, TheButterflyAndTheCheckFitEveryScreenShape) {
  Start();
  for (const auto shape : kScreenShapes) {
    SetScreen(shape);
    world.RunFrames(2);
    // An empty string means the object passed; otherwise the text appears in the failure, next to
    // the screen's size.
    EXPECT_EQ(WholeAndTappable(*Find(kCheck)), "") << shape.width << "x" << shape.height;
    EXPECT_EQ(WholeAndTappable(*Find(kRightWing)), "") << shape.width << "x" << shape.height;
  }
}

}  // namespace
