// Inviting sheep to the dance, played through its scene on the fake clock: the curtains opened by a
// tap or by rubs, the dance, the newcomers called in one by one, the hints, and the end.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/feelings/a_6_1_3/interface/curtain.h"
#include "activities/feelings/a_6_1_3/interface/sheep.h"
#include "activities/feelings/a_6_1_3/logic/activity_6_1_3.h"
#include "activities/feelings/a_6_1_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_6_1_3::Interface::Curtain;
using a_6_1_3::Interface::Sheep;
using a_6_1_3::Logic::Activity_6_1_3;

constexpr const char* kRoot = "Activity_6_1_3/UI/";

class A_6_1_3Dance : public activity_test::ActivityTest {
 protected:
  A_6_1_3Dance() : ActivityTest(a_6_1_3::kActivity, a_6_1_3::BuildScene) {}

  void Start(std::size_t keepSheeps = 4) {
    UseShippedActivity();
    StartAlone("es");
    Activity().sheeps.resize(keepSheeps);
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
  }
  Activity_6_1_3& Activity() { return ActivityTest::Activity<Activity_6_1_3>(); }
  Curtain& TheCurtain() { return *Activity().curtain.Get(); }
  Sheep& SheepAt(int i) { return *Activity().sheeps[static_cast<std::size_t>(i)].Get(); }
  static bool Tappable(const engine::Component& component) {
    const auto* collider = component.object().GetComponent<engine::Collider2D>();
    return collider != nullptr && collider->enabled();
  }
  static bool HintShown(Sheep& sheep) {
    return sheep.TutorialItem() != nullptr && sheep.TutorialItem()->object().activeSelf();
  }
  bool CurtainHintShown() { return TheCurtain().tutorialItem.Get()->object().activeSelf(); }
  float LeftX() { return TheCurtain().leftCurtain.Get()->transform().localPosition().x; }
  engine::AudioSource& Source() { return *Activity().audioSource.Get(); }
  void Click(Sheep& sheep) { engine::SendMessage(sheep.object(), "OnClick"); }
  void Rub() {
    engine::SendMessage(TheCurtain().object(), "OnHover", true);
    world.RunFor(1.05f);
  }
  // The curtains opened by a tap, and the first dance started.
  void OpenAndDance() {
    Tap(std::string(kRoot) + "Curtain");
    world.RunFor(1.1f);
    ASSERT_TRUE(Tappable(SheepAt(0)));
    Click(SheepAt(0));
  }
};

TEST_F(A_6_1_3Dance, RubsPushTheCurtainsApartUntilOnePassesItsLimit) {
  Start();
  const float closed = LeftX();
  const float step = TheCurtain().hoverStep;
  ASSERT_TRUE(CurtainHintShown());
  Rub();
  EXPECT_TRUE(CurtainHintShown()) << "the first rub leaves the hint";
  EXPECT_NEAR(LeftX(), closed - step, 0.5f);
  Rub();
  EXPECT_FALSE(CurtainHintShown()) << "the second rub hides it";
  EXPECT_FALSE(Tappable(SheepAt(0)));
  // Every rub while both halves are inside their limits pushes them and swishes; the first that finds
  // them past opens the stage where they stand.
  while (LeftX() > TheCurtain().hoverLeftLimit) Rub();
  EXPECT_FALSE(Tappable(SheepAt(0)));
  const float stopped = LeftX();
  Rub();
  EXPECT_TRUE(Tappable(SheepAt(0)));
  EXPECT_FALSE(Tappable(TheCurtain())) << "no more rubs or taps";
  EXPECT_NEAR(LeftX(), stopped, 0.5f) << "the halves stay where the rubs left them";
  EXPECT_TRUE(HintShown(SheepAt(0)));
  EXPECT_EQ(TheCurtain().Count(), static_cast<int>(std::lround((closed - stopped) / step)) + 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_1_3Dance, DancersWaitForTheNewcomerAndTheNewcomerWalksInToDance) {
  Start();
  OpenAndDance();
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_TRUE(Activity().IsDancing());
  EXPECT_FALSE(HintShown(SheepAt(0))) << "the first tap hides its hint";
  // During newSheepTime the dancer cannot be tapped; then the newcomer peeks in.
  world.RunFor(Activity().newSheepTime - 0.1f);
  EXPECT_FALSE(Tappable(SheepAt(0)));
  EXPECT_EQ(Activity().CurrentSheep(), 0);
  world.RunFor(0.7f);
  EXPECT_EQ(Activity().CurrentSheep(), 1);
  EXPECT_TRUE(Tappable(SheepAt(0)));
  EXPECT_TRUE(HintShown(SheepAt(0)));
  EXPECT_NEAR(SheepAt(1).transform().localPosition().x, SheepAt(1).ShowPosition().x, 0.5f);

  // The tap: the song stops, the dancer turns toward the newcomer from the right for 1 s, whistles,
  // and 3 s later the newcomer walks in; meanwhile nobody can be tapped.
  TakeStarted();
  Click(SheepAt(0));
  EXPECT_FALSE(Source().isPlaying());
  EXPECT_FALSE(Tappable(SheepAt(0)));
  EXPECT_FALSE(HintShown(SheepAt(0)));
  world.RunFor(0.9f);
  EXPECT_EQ(TakeStarted(), std::vector<std::string>{});
  world.RunFor(0.2f);
  EXPECT_EQ(TakeStarted(), std::vector<std::string>{"whistle"});
  world.RunFor(2.7f);
  EXPECT_FALSE(SheepAt(1).Walking());
  world.RunFor(0.4f);
  EXPECT_TRUE(SheepAt(1).Walking());
  EXPECT_FALSE(Tappable(SheepAt(0)));
  ASSERT_TRUE(RunUntil([&] { return !SheepAt(1).Walking(); }));
  EXPECT_NEAR(SheepAt(1).transform().localPosition().x, SheepAt(1).StopPoint, 0.5f);
  EXPECT_TRUE(Activity().IsDancing());
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_FALSE(Tappable(SheepAt(0)));
  EXPECT_FALSE(Tappable(SheepAt(1)));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The whole dance on the fake clock: hints only while the first two newcomers peek in and only on
// sheeps 0 and 1; after the last has joined, the applause at half volume, the end text, the curtains
// closing, completion.
TEST_F(A_6_1_3Dance, TheLastNewcomerLeadsToTheApplauseAndTheEnd) {
  Start();
  OpenAndDance();
  for (int joined = 1; joined <= 3; ++joined) {
    world.RunFor(Activity().newSheepTime + 0.6f);
    ASSERT_EQ(Activity().CurrentSheep(), joined);
    EXPECT_EQ(HintShown(SheepAt(0)), joined <= 2) << joined;
    if (joined >= 2) {
      EXPECT_EQ(HintShown(SheepAt(1)), joined == 2) << joined;
    }
    EXPECT_EQ(SheepAt(joined).TutorialItem() != nullptr, joined == 1);
    Click(SheepAt(joined - 1));
    ASSERT_TRUE(RunUntil([&] { return Activity().IsDancing(); }, 60 * 10));
  }
  EXPECT_TRUE(Activity().TutorialInitialized());
  world.RunFor(Activity().applauseTime - 0.2f);
  EXPECT_NE(Source().clip(), Activity().applauseClip);
  world.RunFor(0.3f);
  EXPECT_EQ(Source().clip(), Activity().applauseClip);
  EXPECT_FLOAT_EQ(Source().volume(), Activity_6_1_3::kApplauseVolume);
  EXPECT_FALSE(Activity().Completed());
  world.RunFor(Activity().closeTime);
  EXPECT_TRUE(Activity().Completed());
  world.RunFor(Curtain::kMoveTime + 0.1f);
  EXPECT_NEAR(LeftX(), -300, 0.5f) << "the curtains are closed";
  EXPECT_FALSE(Tappable(SheepAt(0)));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_1_3Dance, WithOneSheepTheFirstDanceIsTheLast) {
  Start(1);
  OpenAndDance();
  world.RunFor(Activity().applauseTime + 0.1f);
  EXPECT_EQ(Source().clip(), Activity().applauseClip);
  world.RunFor(Activity().closeTime);
  EXPECT_TRUE(Activity().Completed());
}

TEST_F(A_6_1_3Dance, TheCurtainAndTheSheepAreTappableOnEveryScreen) {
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    EXPECT_EQ(WholeAndTappable(TheCurtain().object()), "");
  }
  OpenAndDance();
  world.RunFor(Activity().newSheepTime + 0.6f);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    EXPECT_EQ(WholeAndTappable(SheepAt(0).object()), "");
    EXPECT_EQ(WholeAndTappable(SheepAt(1).object()).find("not on screen"), std::string::npos)
        << "the newcomer peeking in is seen";
  }
}

}  // namespace
