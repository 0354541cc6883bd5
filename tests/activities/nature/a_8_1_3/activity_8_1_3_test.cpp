/*
 * Plays the odd-one-out scene: nine slots show a set of consecutive pictures, and the one marked
 * as different has to be tapped. Tests start from the shipped config or from one with chosen
 * groups, then find the odd slot through the activity and tap it by its object name. A right tap
 * lights a circle and, after two waits, brings the next set; a wrong one blocks the grid for a
 * while and keeps the set. The waits are read mostly from the activity's own fields, so the checks
 * follow its timing. Groups that cannot be played, and grids with too few slots, are covered as
 * well.
 */
#include "activities/nature/a_8_1_3/logic/activity_8_1_3.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/nature/a_8_1_3/interface/circle.h"
#include "activities/nature/a_8_1_3/interface/image.h"
#include "activities/nature/a_8_1_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_1_3::Interface::Image;
using a_8_1_3::Logic::Activity_8_1_3;

constexpr std::string_view kRoot = "Activity_8_1_3";

// config.xml with these (first, different) groups over the shipped pictures 1 to 90.
std::string ConfigXml(const std::vector<std::pair<int, int>>& groups) {
  // All ninety pictures are declared whatever the groups are, so a group can name any of them
  // without a missing texture adding a log line of its own.
  std::string textures;
  for (int n = 1; n <= 90; ++n) {
    const std::string id = std::to_string(n);
    textures += "<texture id=\"" + id + "\"><path><es><![CDATA[pictures/" + id +
                ".png]]></es><ca><![CDATA[pictures/" + id + ".png]]></ca></path></texture>";
  }
  std::string entries;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Group ids count from 1, so the second pair in the list is the one that messages call group
    // 2.
    entries += "<group id=\"" + std::to_string(g + 1) + "\" first=\"" + std::to_string(groups[g].first) +
               "\" different=\"" + std::to_string(groups[g].second) + "\" />";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures>" + textures +
         "</textures><audios/><groups>" + entries + "</groups></config>";
}

class OddOneOutTest : public activity_test::ActivityTest {
 protected:
  OddOneOutTest() : ActivityTest(a_8_1_3::kActivity, a_8_1_3::BuildScene) {}

  // Seeded before the scene is built, so the sets and the slots drawn are the same on each run.
  void SetUp() override { engine::random::Seed(9); }

  void Start() {
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    // Tests read the slots and tap them right after this, so the first set has to be laid out and
    // taking taps by then.
    world.RunFor(0.6f);
  }
  void StartWith(const std::vector<std::pair<int, int>>& groups) {
    CopyShippedActivity();
    Put("xmls/config.xml", ConfigXml(groups));
    Start();
  }

  Activity_8_1_3& activity() { return Activity<Activity_8_1_3>(); }
  // Keeps the order of the activity's own list, so its tutorial position can index the result. The
  // pointers are plain ones and hold only while the slots exist.
  std::vector<Image*> Slots() {
    std::vector<Image*> out;
    for (const auto& handle : activity().Images()) out.push_back(handle.Get());
    return out;
  }
  // Null when no slot holds an odd picture, as when the groups were refused. Callers that
  // dereference the result need a dealt set.
  Image* Odd() {
    for (Image* slot : Slots()) {
      if (slot->Different()) return slot;
    }
    return nullptr;
  }
  // Identifier 0 marks a slot without a picture, which is neither the odd one nor a wrong answer
  // to tap.
  Image* AnyOther() {
    for (Image* slot : Slots()) {
      if (!slot->Different() && slot->Identifier() != 0) return slot;
    }
    return nullptr;
  }
  // The slot's object name is the last part of the path, so a tap reaches the right slot wherever
  // its picture was dealt.
  void TapSlot(const Image& slot) { Tap(std::string(kRoot) + "/UI/Images/" + slot.object().name()); }
  // A right tap and the wait for the next set.
  void SolveSet() {
    // Both waits have to pass: the first follows the right answer and the second comes before the
    // next set is shown. The last set of a game has no successor, so there the wait simply runs
    // past the end.
    TapSlot(*Odd());
    world.RunFor(activity().correctWaitTime + activity().showAgainTime + 0.1f);
  }
  int Lit() {
    int lit = 0;
    for (const auto& circle : activity().Circles()) lit += circle->Active() ? 1 : 0;
    return lit;
  }
  engine::AudioSource& Source() { return *world->Find(kRoot)->GetComponent<engine::AudioSource>(); }
};

TEST_F(OddOneOutTest, NinePicturesOfTheSetLandOnDistinctSlotsWithTheHintOnTheOddOne) {
  UseShippedActivity();
  Start();
  ASSERT_EQ(activity().LevelsUsed().size(), 1u);
  // Levels count from 0 and each takes nine pictures: level 2 starts at 9 * 2 + 1 = 19 and covers
  // 19 to 27.
  const int first = 9 * activity().CurrentLevel() + 1;
  std::set<int> ids;
  int odd = 0;
  for (Image* slot : Slots()) {
    ids.insert(slot->Identifier());
    EXPECT_TRUE(slot->ColliderEnabled());
    if (slot->Different()) ++odd;
  }
  std::set<int> expected;
  for (int id = first; id < first + 9; ++id) expected.insert(id);
  // The set drops repeats, so being equal to nine different ids also proves that no picture was
  // dealt twice.
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(odd, 1);
  // Must be checked first, as a negative position would become a huge index in the cast below.
  ASSERT_GE(activity().TutorialPosition(), 0);
  EXPECT_EQ(Slots()[static_cast<std::size_t>(activity().TutorialPosition())], Odd());
  EXPECT_TRUE(Odd()->TutorialItem()->object().activeSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(OddOneOutTest, AWrongTapTintsTheSlotAndBlocksTheGridForASecond) {
  UseShippedActivity();
  Start();
  // Both are taken before the tap, to compare the same slot and the same set after the block is
  // over.
  Image* wrong = AnyOther();
  const int level = activity().CurrentLevel();
  TapSlot(*wrong);
  EXPECT_EQ(Source().clip(), activity().wrongClip);
  EXPECT_EQ(wrong->BackgroundColor(), wrong->wrongColor);
  EXPECT_TRUE(activity().sheepController->IsPlaying(Activity_8_1_3::kWrongAnimation));
  EXPECT_FALSE(activity().sheepController->IsPlaying(Activity_8_1_3::kCloseEyesAnimation));
  // The hint goes with the first tap, right or wrong.
  EXPECT_FALSE(Odd()->TutorialItem()->object().activeSelf());
  for (Image* slot : Slots()) EXPECT_FALSE(slot->ColliderEnabled());
  // Brackets the block: the grid is still closed 0.1 s before its end and open 0.1 s after it.
  world.RunFor(activity().wrongWaitTime - 0.1f);
  EXPECT_FALSE(Odd()->ColliderEnabled());
  world.RunFor(0.2f);
  EXPECT_EQ(wrong->BackgroundColor(), wrong->defaultColor);
  for (Image* slot : Slots()) EXPECT_TRUE(slot->ColliderEnabled());
  // A wrong answer costs time but not the set: the level stays and no circle lights.
  EXPECT_EQ(activity().CurrentLevel(), level);
  EXPECT_EQ(Lit(), 0);
}

TEST_F(OddOneOutTest, ARightTapLightsTheCircleAndTheNextSetFollowsWithoutAHint) {
  UseShippedActivity();
  Start();
  Image* odd = Odd();
  TapSlot(*odd);
  EXPECT_EQ(Source().clip(), activity().okClip);
  EXPECT_EQ(odd->BackgroundColor(), odd->okColor);
  EXPECT_TRUE(activity().sheepController->IsPlaying(Activity_8_1_3::kRightAnimation));
  // The circle lights with the tap itself, before either wait has passed.
  EXPECT_TRUE(activity().Circles()[0]->Active());
  world.RunFor(activity().correctWaitTime + activity().showAgainTime + 0.1f);
  ASSERT_EQ(activity().LevelsUsed().size(), 2u);
  EXPECT_NE(activity().LevelsUsed()[0], activity().LevelsUsed()[1]);
  // Still one after the new set is laid out: circles carry over from set to set.
  EXPECT_EQ(Lit(), 1);
  for (Image* slot : Slots()) EXPECT_FALSE(slot->TutorialItem()->object().activeSelf());
}

TEST_F(OddOneOutTest, TheSheepClosesItsEyesOnlyBetweenReactions) {
  UseShippedActivity();
  Start();
  auto& sheep = *activity().sheepController;
  TapSlot(*AnyOther());
  // Checks every 2 s while the shrug plays never start the blink.
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    // The blink is ruled out only while the shrug is playing, so frames after the shrug's end are
    // not held against it.
    if (sheep.IsPlaying(Activity_8_1_3::kWrongAnimation)) {
      EXPECT_FALSE(sheep.IsPlaying(Activity_8_1_3::kCloseEyesAnimation));
    }
  }
  // Shows that the blink does come later; without this, a sheep that never blinked would pass the
  // loop above.
  EXPECT_TRUE(RunUntil([&] { return sheep.IsPlaying(Activity_8_1_3::kCloseEyesAnimation); }, 400));
}

TEST_F(OddOneOutTest, TenSetsEndTheGameWithTheApplause) {
  UseShippedActivity();
  Start();
  // Nine solved sets leave the tenth on the grid, so ten levels are used by now, and ten different
  // values mean that none was repeated.
  for (int set = 0; set < 9; ++set) SolveSet();
  const std::vector<int> used = activity().LevelsUsed();
  EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), 10u);
  TapSlot(*Odd());
  EXPECT_EQ(Lit(), 10);
  // All circles are lit at once, but the game completes only after the wait that follows a right
  // answer.
  EXPECT_FALSE(activity().Completed());
  world.RunFor(activity().correctWaitTime + 0.1f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Source().clip(), activity().applauseClip);
  EXPECT_FLOAT_EQ(Source().volume(), 0.5f);
}

TEST_F(OddOneOutTest, FewerGroupsMakeAShorterGame) {
  // The odd picture may be anywhere in its group, both ends included: 5 inside 1 to 9, 10 as the
  // first of 10 to 18, and 27 as the last of 19 to 27.
  StartWith({{1, 5}, {10, 10}, {19, 27}});
  EXPECT_EQ(activity().GameLength(), 3);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().front().find("has 3 <group> for 10 circles: a game is 3 sets, not 10"),
            std::string::npos)
      << Warnings().front();
  SolveSet();
  SolveSet();
  // The third set is tapped without SolveSet, as no further set follows it.
  TapSlot(*Odd());
  world.RunFor(1.1f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Lit(), 3);
}

TEST_F(OddOneOutTest, UnplayableGroupsAreRefused) {
  // Group 2 covers 10 to 18, so 30 falls outside. The first group is playable by itself, yet one
  // bad group refuses the whole game and all slots stay at 0.
  StartWith({{1, 5}, {10, 30}});
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("<group id=\"2\"> has its odd picture 30 outside its pictures 10 to 18"),
            std::string::npos)
      << Errors().front();
  for (Image* slot : Slots()) EXPECT_EQ(slot->Identifier(), 0);
}

TEST_F(OddOneOutTest, InTheShellUnplayableGroupsLeadBackToTheSelector) {
  CopyShippedActivity();
  Put("xmls/config.xml", ConfigXml({{1, 5}, {10, 30}}));
  StartInShell("es");
  // Leaving for the selector destroys the activity, so its absence from the scene is the sign that
  // the shell has gone back.
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_8_1_3>() == nullptr; }));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("has its odd picture 30 outside its pictures 10 to 18"), std::string::npos)
      << Errors().front();
  // The way back after a refusal is not a finished game and must not be recorded as one.
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(8, 1, 3)->Completed());
}

TEST_F(OddOneOutTest, AGridOfFewerSlotsHoldsTheOddPictureAndEnds) {
  CopyShippedActivity();
  StartAlone();
  // Three slots out of nine go before the game starts.
  for (int s = 7; s <= 9; ++s) {
    // The slots go after the scene is built but before loading ends, so the game first counts its
    // grid with six left.
    world->DestroyImmediate(*world->Find(std::string(kRoot) + "/UI/Images/Image" + std::to_string(s)));
  }
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.6f);
  ASSERT_EQ(Slots().size(), 6u);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().front().find("the grid has 6 slots for the 9 pictures of a set"), std::string::npos);
  for (int set = 0; set < 10; ++set) {
    // Six slots cannot show nine pictures, so the odd one has to be among the six dealt in each of
    // the ten sets, or the game could not go on.
    ASSERT_NE(Odd(), nullptr) << set;
    SolveSet();
  }
  EXPECT_TRUE(activity().Completed());
}

}  // namespace
