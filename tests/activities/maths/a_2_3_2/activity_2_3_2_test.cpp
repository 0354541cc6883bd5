// Adding two flocks: the flocks' walk in and what switches on when both stand, the pager of sums, a
// wrong and a right check, the rounds' draws, the data it refuses, every screen shape, and the shipped
// data in both languages.

#include "activities/maths/a_2_3_2/logic/activity_2_3_2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/maths/a_2_3_2/logic/arrow.h"
#include "activities/maths/a_2_3_2/logic/result.h"
#include "activities/maths/a_2_3_2/logic/sheep.h"
#include "activities/maths/a_2_3_2/logic/sheep_group.h"
#include "activities/maths/a_2_3_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_2_3_2::Logic::Activity_2_3_2;
using a_2_3_2::Logic::SheepGroup;

// Plays the adding of two flocks by tapping the two arrows of the pager and the check button at
// these paths, and reads the numbers back from the labels on screen. A round runs in a fixed
// order: the flocks are drawn and walk in, the buttons come on, a sum is chosen and checked, and
// after a right sum both flocks leave before the next draw. Taps on the pager or the check
// therefore belong after the wait for both flocks. Other tests change the largest sum in a copy of
// the config and look at the draws or at the error.
constexpr const char* kNext = "Activity_2_3_2/UI/Result/Next";
constexpr const char* kPrevious = "Activity_2_3_2/UI/Result/Previous";
constexpr const char* kCheck = "Activity_2_3_2/UI/ButtonCheck";

class AddingFlocksTest : public activity_test::ActivityTest {
 protected:
  AddingFlocksTest() : ActivityTest(a_2_3_2::kActivity, a_2_3_2::BuildScene) {}

  // The same seed for each test keeps the drawn flocks the same from run to run.
  void SetUp() override { engine::random::Seed(7); }

  Activity_2_3_2& activity() { return Activity<Activity_2_3_2>(); }
  SheepGroup& up() { return *activity().upSheepGroup.Get(); }
  SheepGroup& down() { return *activity().downSheepGroup.Get(); }
  std::string Label() { return activity().result->resultNumber->text(); }
  // std::stoi throws on a text that is not a number, so this and Down can be called once a round
  // has been drawn.
  int Up() { return std::stoi(activity().upNumber->text()); }
  int Down() { return std::stoi(activity().downNumber->text()); }
  // The answer sound playing on the activity's own source; empty when none plays.
  std::string Answer() {
    const auto* source = activity().object().GetComponent<engine::AudioSource>();
    return source != nullptr && source->isPlaying() && source->clip() != nullptr ? source->clip()->Name()
                                                                                 : "";
  }
  bool CheckLive() { return activity().validateButton->IsEnabled(); }
  bool CheckPulses() { return activity().validateButton->IsBlinking(); }
  // Counts the sheep switched on; the list also holds the spare ones that a smaller number leaves
  // off.
  int Shown(SheepGroup& group) {
    int n = 0;
    for (const auto& sheep : group.sheepList) n += sheep->IsEnabled() ? 1 : 0;
    return n;
  }

  // Returns as soon as the scene is loaded, while the flocks are still walking in, so tests of the
  // walk can begin from here.
  void Start(std::string_view culture = "es") {
    UseShippedActivity();
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded());
  }
  // Until both flocks stand: the lower one starts 2 s after the upper, each walking 3 s.
  void UntilBothStand() {
    // The check button comes on when the second flock has arrived, so it stands for both.
    ASSERT_TRUE(RunUntil([this] { return CheckLive(); }));
  }
  // Needs an empty pager and live arrows. The first tap gives 1, so the number of taps is the sum
  // shown: Choose(4) passes through 1, 2 and 3 to 4.
  void Choose(int sum) {
    for (int i = 0; i < sum; ++i) Tap(kNext);
  }
};

TEST_F(AddingFlocksTest, TheFlocksWalkInTwoSecondsApartAndOnlyThenTheCheckAndArrowsComeOn) {
  Start();
  const int first = Up();
  EXPECT_GE(first, 1);
  EXPECT_LE(first + Down(), 10);
  EXPECT_EQ(Shown(up()), first);
  EXPECT_EQ(Shown(down()), 0);
  EXPECT_EQ(Label(), "");
  // Just past the 2 s after which the lower flock sets out.
  world.RunFor(2.1f);
  EXPECT_EQ(Shown(down()), Down());
  // 3.3 s in all: the upper flock arrived at 3 s, the lower one needs until 5 s. One flock
  // standing must not switch anything on.
  world.RunFor(1.2f);
  EXPECT_TRUE(up().GroupFinishIn);
  EXPECT_FALSE(CheckLive());
  EXPECT_FALSE(Find("Activity_2_3_2/UI/Result/Next")->GetComponent<a_2_3_2::Logic::Arrow>()->IsEnabled());
  // 5.3 s in all, past the arrival of the lower flock.
  world.RunFor(2.f);
  EXPECT_TRUE(down().GroupFinishIn);
  EXPECT_TRUE(CheckLive());
  EXPECT_TRUE(CheckPulses());
  EXPECT_TRUE(Find("Activity_2_3_2/UI/Result/Next")->GetComponent<a_2_3_2::Logic::Arrow>()->IsEnabled());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(AddingFlocksTest, TheFirstNextAfterAResetShowsOneAndThePreviousArrowWrapsToTen) {
  Start();
  UntilBothStand();
  Tap(kNext);
  EXPECT_EQ(Label(), "1");
  Tap(kNext);
  EXPECT_EQ(Label(), "2");
  // From 2 the first tap goes back to 1 and the second wraps round to 10.
  Tap(kPrevious);
  Tap(kPrevious);
  EXPECT_EQ(Label(), "10");
  // After a wrong check the pager is reset: the previous arrow first gives 10, then 9.
  Tap(kCheck);
  EXPECT_EQ(Label(), "");
  world.Step();
  Tap(kPrevious);
  EXPECT_EQ(Label(), "10");
  Tap(kPrevious);
  EXPECT_EQ(Label(), "9");
}

TEST_F(AddingFlocksTest, AWrongOrEmptySumEmptiesThePagerAndTheCheckPulsesAgainOneFrameLater) {
  Start();
  UntilBothStand();
  const int first = Up();
  const int second = Down();
  // The empty check comes first. The pager is empty again after it, which Choose needs in the
  // second pass.
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "wrong");
    // Gives a sum that is wrong but still on the pager, which ends at 10: 7 becomes 8, and 10
    // becomes 1, never right because two flocks make at least 2.
    if (!empty) Choose(first + second == 10 ? 1 : first + second + 1);
    Tap(kCheck);
    EXPECT_EQ(Answer(), "wrong");
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(CheckLive());
    EXPECT_FALSE(CheckPulses());
    world.Step();
    world.Step();
    EXPECT_TRUE(CheckPulses());
    EXPECT_EQ(activity().counter->GetValue(), 0);
    EXPECT_FALSE(activity().Completed());
    // A wrong answer keeps the round, so the child can try the same two numbers again.
    EXPECT_EQ(Up(), first);
    EXPECT_EQ(Down(), second);
  }
}

TEST_F(AddingFlocksTest, ARightSumCountsCompletesCheersAndBringsANewFirstNumberWhenBothHaveLeft) {
  Start();
  UntilBothStand();
  const int first = Up();
  Choose(first + Down());
  Tap(kCheck);
  EXPECT_EQ(Answer(), "ok");
  // The first right sum completes the activity, though the rounds go on.
  EXPECT_TRUE(activity().Completed());
  EXPECT_FALSE(CheckLive());
  EXPECT_FALSE(Find("Activity_2_3_2/UI/Result/Next")->GetComponent<a_2_3_2::Logic::Arrow>()->IsEnabled());
  world.RunFor(1.f);
  EXPECT_EQ(activity().counter->GetValue(), 1);
  EXPECT_TRUE(up().sheepList.front()->IsPlaying(a_2_3_2::Logic::Sheep::kWalk));
  EXPECT_LT(up().sheepList.front()->transform().localScale().x, 0);  // turned round to leave
  // Both flocks leave, and a new round starts with another first number and the pager empty.
  ASSERT_TRUE(RunUntil([&] { return Up() != first; }));
  EXPECT_EQ(Label(), "");
  EXPECT_FALSE(CheckLive());
  // The sheep were mirrored to walk out and must face the other way again to walk in.
  EXPECT_EQ(up().sheepList.front()->transform().localScale().x, 1);
  UntilBothStand();
  Choose(Up() + Down());
  Tap(kCheck);
  world.RunFor(1.f);
  EXPECT_EQ(activity().counter->GetValue(), 2);
  EXPECT_NE(world->FindObjectOfType<Activity_2_3_2>(), nullptr);  // it never returns by itself
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class DrawnFlocksTest : public AddingFlocksTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawnFlocksTest, RoundsNeverRepeatTheFirstNumberAndWithMaxThreeTheyAlternate) {
  const int max = GetParam();
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // The pattern with its angle brackets is four characters long and finds the value between its
  // tags; with 3 it becomes >3<.
  config.replace(config.find(">10<"), 4, ">" + std::to_string(max) + "<");
  Put("xmls/config.xml", config);
  StartAlone();
  ASSERT_TRUE(RunUntilLoaded());
  // 0 is no possible first number, so it marks that there is no earlier round to compare with.
  int last = 0;
  for (int round = 0; round < 30; ++round) {
    // Draws directly, without the walks, so thirty rounds take no world time.
    activity().SelectNumbers();
    EXPECT_NE(Up(), last);
    EXPECT_GE(Up(), 1);
    EXPECT_GE(Down(), 1);
    EXPECT_LE(Up() + Down(), max);
    // With a largest sum of 3 and at least one sheep in each flock, the first number is 1 or 2. As
    // it may not repeat, 1 must be followed by 3 - 1 = 2, and 2 by 1.
    if (max == 3 && last != 0) {
      EXPECT_EQ(Up(), 3 - last);
    }
    last = Up();
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Max, DrawnFlocksTest, ::testing::Values(3, 10));

struct Refused {
  const char* name;
  int max;
  // The end of the message, from the value on; the test adds the activity and the variable before
  // it.
  std::string error;
};

class RefusedFlocksTest : public AddingFlocksTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedFlocksTest, AreNamedAndLeadBackToTheSelector) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  config.replace(config.find(">10<"), 4, ">" + std::to_string(GetParam().max) + "<");
  Put("xmls/config.xml", config);
  // Run in the shell, since a refused activity goes back to the selector and the wait below ends
  // when it is gone.
  StartInShell("es");
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_2_3_2>() == nullptr; }));
  // One error exactly, so the value is refused once and nothing later in the loading complains as
  // well.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Activity_2_3_2: config.xml var \"max\" " + GetParam().error});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(2, 3, 2)->Completed());
}

INSTANTIATE_TEST_SUITE_P(Data, RefusedFlocksTest,
                         ::testing::Values(Refused{"Two", 2, "is 2, not within 3 to 10"},
                                           Refused{"Eleven", 11, "is 11, not within 3 to 10"},
                                           Refused{"Zero", 0, "is 0, not within 3 to 10"}),
                         [](const ::testing::TestParamInfo<Refused>& param) {
                           // Becomes the last part of the test's name, where GoogleTest takes no
                           // spaces or other signs; hence the words in place of the numbers.
                           return std::string(param.param.name);
                         });

TEST_F(AddingFlocksTest, ATooShortFlockIsNamed) {
  Start();
  // The scene holds nine sheep a flock; one taken away cannot hold a first number of 9.
  up().sheepList.pop_back();
  // The check of the data runs when loading ends, so it is called again by hand on the shortened
  // flock. With a largest sum of 10 and at least 1 in the lower flock, the upper one can need 9
  // sheep, and 8 are left.
  activity().OnActivityLoaded();
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Activity_2_3_2: config.xml var \"max\" 10 needs 9 sheep in the "
                                     "flock UpSheepGroup, which has 8"});
}

TEST_F(AddingFlocksTest, EveryButtonIsWholeAndTappableOnEveryScreenShape) {
  Start();
  // The arrows and the check take no taps before this, whatever the shape of the screen.
  UntilBothStand();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    // One frame lets the layout follow the new screen size before the buttons are measured.
    world.Step();
    for (const char* path : {kPrevious, kNext, kCheck}) EXPECT_EQ(WholeAndTappable(*Find(path)), "");
  }
}

class ShippedFlocksTest : public AddingFlocksTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedFlocksTest, PlayWithEveryPictureAndClipTheSceneAsksFor) {
  Start(GetParam());
  // Waiting through both walks lets errors and warnings from the walking in show up too, not just
  // those from loading.
  UntilBothStand();
  EXPECT_EQ(activity().MaxValue(), 10);
  EXPECT_NE(activity().ok, nullptr);
  EXPECT_NE(activity().wrong, nullptr);
  EXPECT_NE(up().fxSound->clip(), nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedFlocksTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
