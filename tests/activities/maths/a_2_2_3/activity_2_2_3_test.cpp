// Odd one out: the timing of a round, of a wrong and a right tap, the ten rounds to the end, the first
// round's hint, the data it refuses, and the shipped data played through in both languages.

#include "activities/maths/a_2_2_3/logic/activity_2_2_3.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/maths/a_2_2_3/interface/item.h"
#include "activities/maths/a_2_2_3/scene.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_2_2_3::Interface::Item;
using a_2_2_3::Logic::Activity_2_2_3;

// Plays the odd-one-out rounds through the scene, finding the odd and the common pictures by
// comparing each item's id with the correct id of the current group. Start carries a test to the
// point where the first row takes taps, but the test must choose its data first. From there the
// tests tap an item and step the world to just before and just after each delay. Two parameterised
// classes build on this one, for refused data and for the shipped languages.
class OddPictureRowTest : public activity_test::ActivityTest {
 protected:
  OddPictureRowTest() : ActivityTest(a_2_2_3::kActivity, a_2_2_3::BuildScene) {}

  // A fixed seed, set before the scene starts, makes the draw of groups and rows the same on each
  // run.
  void SetUp() override { engine::random::Seed(5); }

  // Until the first round has faded in and takes taps.
  void Start(std::string_view culture = "es") {
    StartAlone(culture);
    // The level has already moved on to 2 when the first round is on screen, so a level above 1
    // means that a row has been drawn.
    ASSERT_TRUE(RunUntil([this] { return Activity<Activity_2_2_3>().CurrentLevel() > 1; }));
    // The fade takes half a second, and the extra 0.05 s puts the test safely past its end.
    world.RunFor(0.55f);
  }

  Activity_2_2_3& activity() { return Activity<Activity_2_2_3>(); }
  std::vector<Item*> items() {
    std::vector<Item*> out;
    for (const auto& handle : activity().items) out.push_back(handle.Get());
    return out;
  }
  // Gives a reference, so something must be returned even when no item matches. ADD_FAILURE
  // records the failure and lets the code go on to the first item, which needs a row that is not
  // empty.
  Item& odd() {
    for (Item* item : items()) {
      if (item->Id() == activity().CurrentGroupCorrectId()) return *item;
    }
    ADD_FAILURE() << "no odd item";
    return *items().front();
  }
  // Any item that is not the odd one will do for a wrong tap, so the first in the row is taken.
  Item& common() {
    for (Item* item : items()) {
      if (item->Id() != activity().CurrentGroupCorrectId()) return *item;
    }
    ADD_FAILURE() << "no common item";
    return *items().front();
  }
  bool AllEnabled() {
    for (Item* item : items()) {
      if (!item->IsEnabled()) return false;
    }
    return true;
  }
  // Not the opposite of AllEnabled: a row with some items on and some off fails both, which is how
  // the tests catch an item that switches at another time than the rest.
  bool NoneEnabled() {
    for (Item* item : items()) {
      if (item->IsEnabled()) return false;
    }
    return true;
  }
  // The ids stay in row order, so comparing two results also notices pictures that changed places.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (Item* item : items()) out.push_back(item->Id());
    return out;
  }
  // This overload hides the base class's Tap, so the base one has to be named in full to tap by
  // path.
  void Tap(Item& item) { ActivityTest::Tap(item.object().Path()); }
  int Counter() { return activity().counter->GetValue(); }
};

TEST_F(OddPictureRowTest, ARoundShowsOneOddPictureAmongItsCommonOnesAndTakesTapsOnceFadedIn) {
  UseShippedActivity();
  // Started without the fixture's Start, which would wait past the fade this test looks at.
  StartAlone("es");
  ASSERT_TRUE(RunUntil([this] { return activity().CurrentLevel() > 1; }));
  const int group = activity().CurrentGroupIndex();
  int odd = 0;
  for (Item* item : items()) {
    // Group g owns pictures 2g - 1, the odd one, and 2g, the common one: group 4 shows a single 7
    // among 8s.
    EXPECT_TRUE(item->Id() == 2 * group - 1 || item->Id() == 2 * group) << item->Id();
    odd += item->Id() == 2 * group - 1 ? 1 : 0;
  }
  EXPECT_EQ(odd, 1);
  EXPECT_EQ(Counter(), 1);
  EXPECT_TRUE(NoneEnabled());
  // 0.4 s and then 0.15 s more lie on either side of the half-second fade.
  world.RunFor(0.4f);
  EXPECT_TRUE(NoneEnabled()) << "still fading in";
  world.RunFor(0.15f);
  EXPECT_TRUE(AllEnabled());
  EXPECT_FLOAT_EQ(items().front()->root->alpha(), 1);
}

TEST_F(OddPictureRowTest, AWrongTapSoundsAndGivesTheSameRowBackAfterASecond) {
  UseShippedActivity();
  Start();
  const std::vector<int> before = Shown();
  Tap(common());
  EXPECT_EQ(activity().effects->clip(), activity().wrongClip);
  EXPECT_TRUE(activity().effects->isPlaying());
  EXPECT_TRUE(NoneEnabled());
  // 0.95 s and then 1.05 s in all lie on either side of the one-second pause.
  world.RunFor(0.95f);
  EXPECT_TRUE(NoneEnabled());
  world.RunFor(0.1f);
  EXPECT_TRUE(AllEnabled());
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(Counter(), 1);
  // A wrong tap uses up no round, so the level stays at the 2 it had when the first row appeared.
  EXPECT_EQ(activity().CurrentLevel(), 2);
}

TEST_F(OddPictureRowTest, ARightTapJumpsTheFlockAndTheNextRoundComesAfterTheFades) {
  UseShippedActivity();
  Start();
  engine::Object& sheep = *Find("Activity_2_2_3/UI/Sheeps/Sheep1");
  const float ground = sheep.transform().localPosition().y;
  const int first = activity().CurrentGroupIndex();
  Tap(odd());
  EXPECT_EQ(activity().effects->clip(), activity().okClip);
  EXPECT_TRUE(NoneEnabled());
  // The sheep leaves the ground within its first hop (0.5 s wait at most, 0.1 s up), and the row
  // stays until 1 s after the tap.
  float highest = ground;
  // 57 steps at sixty a second are 0.95 s, just short of the second for which the row stays. The
  // height is sampled at each step, since a single look at the end could miss the hop.
  for (int frame = 0; frame < 57; ++frame) {
    world.Step();
    highest = std::max(highest, sheep.transform().localPosition().y);
  }
  EXPECT_GT(highest, ground + 5);
  EXPECT_FLOAT_EQ(items().front()->root->alpha(), 1);
  world.RunFor(0.3f);  // 1.25 s: fading out
  EXPECT_LT(items().front()->root->alpha(), 0.9f);
  world.RunFor(0.7f);  // 1.95 s: the pause between the rows
  EXPECT_EQ(activity().CurrentGroupIndex(), first);
  EXPECT_FLOAT_EQ(items().front()->root->alpha(), 0);
  world.RunFor(0.1f);  // 2.05 s: the next row fades in, still untappable
  // A group is not used twice in a game, so a changed index is enough to show that a new row has
  // come.
  EXPECT_NE(activity().CurrentGroupIndex(), first);
  EXPECT_TRUE(NoneEnabled());
  world.RunFor(0.5f);  // 2.55 s
  EXPECT_TRUE(AllEnabled());
  EXPECT_EQ(Counter(), 2);
  // The flock is back on the ground.
  world.RunFor(1.f);
  EXPECT_FLOAT_EQ(sheep.transform().localPosition().y, ground);
}

TEST_F(OddPictureRowTest, TenRoundsEachGroupOnceThenItCompletesShowsItsTextAndLeaves) {
  UseShippedActivity();
  // Run inside the shell because the end of the test needs somewhere for the activity to leave to.
  StartInShell("es");
  ASSERT_TRUE(RunUntil([this] { return activity().CurrentLevel() > 1; }));
  std::vector<int> counts;
  for (int round = 1; round <= 10; ++round) {
    world.RunFor(0.55f);
    counts.push_back(Counter());
    EXPECT_FALSE(activity().Completed());
    Tap(odd());
    // 2 s here and 0.55 s at the top of the loop make the 2.55 s from a right tap to a tappable
    // row. After the tenth tap there is no wait, so the times below count from that tap.
    if (round < 10) world.RunFor(2.f);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const std::vector<int> used = activity().GroupIndicesUsed();
  EXPECT_EQ(std::set<int>(used.begin(), used.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(activity().Completed());
  auto* text = activity().animatedText.Get();
  world.RunFor(1.9f);
  EXPECT_LT(text->transform().localScale().x, 0.01f) << "the text waits 2 s";
  // The level starts at 1 and goes up once for each row shown, so ten rounds end at 11.
  EXPECT_EQ(activity().CurrentLevel(), 11);
  // 3.1 s after the last tap: 2 s of waiting, 1 s of growing, and a little of the hold.
  world.RunFor(1.2f);  // grown over 1 s, held for 1 s
  EXPECT_NEAR(text->transform().localScale().x, 1, 0.01f);
  EXPECT_EQ(text->Text(), "¡Muy bien!");
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_2_2_3>() == nullptr; }));
  // The activity's own object is gone by now, so the result is read from the record the controller
  // keeps.
  EXPECT_TRUE(Common::Logic::ActivityController::Instance()->GetActivityData(2, 2, 3)->Completed());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(OddPictureRowTest, OnlyTheFirstRoundHintsAtTheOddPicture) {
  UseShippedActivity();
  Start();
  for (Item* item : items()) {
    EXPECT_EQ(item->tutorialItem->object().activeSelf(), item == &odd()) << item->object().name();
  }
  Tap(odd());
  // Just past the 2.55 s a new row needs, so the second round is the one looked at.
  world.RunFor(2.6f);
  for (Item* item : items()) EXPECT_FALSE(item->tutorialItem->object().activeSelf()) << item->object().name();
}

// Rounds it cannot play: the error names config.xml and the entry, and the child goes back to the
// selector with the activity not completed.
struct Refused {
  // Names the test case, and the value MissingPicture also selects the extra edit of the config.
  const char* name;
  std::string groups;
  // The end of the message; the test puts the common beginning before it.
  std::string error;
};

// Writes the ten group entries with at most one left out and one spoilt. Groups count from 1, so 0
// means none: Groups(7) leaves out group 7, and Groups(0, 4) gives group 4 the value 8 instead of
// 7.
std::string Groups(int except, int badDifferent = 0) {
  std::string out;
  for (int g = 1; g <= 10; ++g) {
    if (g == except) continue;
    const int different = g == badDifferent ? 2 * g : 2 * g - 1;
    out += "<group id=\"" + std::to_string(g) + "\" different=\"" + std::to_string(different) + "\" />";
  }
  return out;
}

class RefusedOddRowsTest : public OddPictureRowTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedOddRowsTest, AreNamedAndLeadBackToTheSelector) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const auto from = config.find("<groups>");
  const auto to = config.find("</groups>");
  ASSERT_NE(from, std::string::npos);
  // The replaced stretch begins at the opening tag and stops before the closing one, so the
  // opening tag has to be written again.
  config.replace(from, to - from, "<groups>" + GetParam().groups);
  if (std::string(GetParam().name) == "MissingPicture") {
    const auto texture = config.find("<texture id=\"20\">");
    // Cuts the whole element; 10 is the length of its closing tag. Picture 20 is the common one of
    // group 10, so the group entries stay right and just the picture is lacking.
    config.replace(texture, config.find("</texture>", texture) + 10 - texture, "");
  }
  Put("xmls/config.xml", config);
  StartInShell("es");
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_2_2_3>() == nullptr; }));
  // The whole list is compared, so a second error after the first would fail too.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Activity_2_2_3: config.xml <groups>: " + GetParam().error});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(2, 2, 3)->Completed());
}

INSTANTIATE_TEST_SUITE_P(
    Data, RefusedOddRowsTest,
    ::testing::Values(Refused{"MissingGroup", Groups(7), "no <group id=\"7\">"},
                      Refused{"WrongDifferent", Groups(0, 4), "<group id=\"4\"> has different=\"8\", not 7"},
                      Refused{"MissingPicture", Groups(0), "<group id=\"10\"> has no texture \"20\""}),
    [](const ::testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

// The shipped rounds in each language: every group's two pictures load and differ, and its closing text
// is there.
class ShippedOddRowsTest : public OddPictureRowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedOddRowsTest, EveryGroupHasTwoDifferentPicturesAndTheClosingTextIsThere) {
  UseShippedActivity();
  Start(GetParam());
  std::set<const engine::Texture*> pictures;
  // Holds texture pointers, so a picture shared by two ids is counted once. Missing ones all fall
  // together as one null, which is removed below: with three missing, 17 would be left.
  for (int n = 1; n <= 20; ++n) pictures.insert(activity().Texture(std::to_string(n)).get());
  pictures.erase(nullptr);
  EXPECT_EQ(pictures.size(), 20u);
  EXPECT_EQ(activity().animatedText->Text(), GetParam() == "es" ? "¡Muy bien!" : "Molt bé!");
  EXPECT_NE(activity().okClip, nullptr);
  EXPECT_NE(activity().wrongClip, nullptr);
  // The message after << is evaluated just when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedOddRowsTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
