/*
 * Plays a picture matching game through its scene: three small windows each turn through five
 * pictures, and a set is solved when each shows the picture related to it. Start loads the shipped
 * config or one built by ConfigXml; the other helpers then tap windows and the check, asking the
 * big window for the right answers. A right check lights a bulb and, after a wait, brings the next
 * set, until the last one ends the game. A wrong check resets only the wrong windows. Configs that
 * cannot make a playable set are refused with an error.
 */
#include "activities/nature/a_8_3_3/logic/activity_8_3_3.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/nature/a_8_3_3/interface/alpha_controller.h"
#include "activities/nature/a_8_3_3/interface/bulb.h"
#include "activities/nature/a_8_3_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_3_3::Interface::SmallWindow;
using a_8_3_3::Logic::Activity_8_3_3;

constexpr std::string_view kRoot = "Activity_8_3_3";

// config.xml with `groups` sets over the shipped pictures (16 a set); `subgroups` windows each, and the
// answer of the first window of the last set moved to `lastRelated` when it is not 0.
std::string ConfigXml(int groups, int subgroups = 3, int lastRelated = 0) {
  std::string textures;
  // 96 pictures are enough for six groups of 16.
  for (int n = 1; n <= 96; ++n) {
    const std::string id = std::to_string(n);
    textures += "<texture id=\"" + id + "\"><path><es><![CDATA[pictures/" + id +
                ".png]]></es><ca><![CDATA[pictures/" + id + ".png]]></ca></path></texture>";
  }
  std::string entries;
  for (int g = 0; g < groups; ++g) {
    // A group takes one main picture and three windows of five: 1 + 3 * 5 = 16. For the fifth
    // group g is 4 and base is 64, so the main picture is 65 and the windows start at 66, 71 and
    // 76, the last one ending at 80.
    const int base = g * 16;
    entries += "<group id=\"" + std::to_string(g + 1) + "\" main=\"" + std::to_string(base + 1) + "\">";
    for (int k = 0; k < subgroups; ++k) {
      const int first = base + 2 + 5 * k;
      // The answer is normally the middle picture of the five, such as 68 for the window 66 to 70.
      // Only the first window of the last group can be given another one.
      const int related = (g == groups - 1 && k == 0 && lastRelated != 0) ? lastRelated : first + 2;
      entries += "<subgroup id=\"" + std::to_string(k + 1) + "\" first=\"" + std::to_string(first) +
                 "\" related=\"" + std::to_string(related) + "\" />";
    }
    entries += "</group>";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures>" + textures +
         "</textures><audios/><groups>" + entries + "</groups></config>";
}

class RelatedPicturesTest : public activity_test::ActivityTest {
 protected:
  RelatedPicturesTest() : ActivityTest(a_8_3_3::kActivity, a_8_3_3::BuildScene) {}

  // Seeds before Start loads the scene, so the same sets are drawn on every run.
  void SetUp() override { engine::random::Seed(13); }

  // With groups at 0 the shipped config is used and the other two arguments have no effect.
  void Start(int groups = 0, int subgroups = 3, int lastRelated = 0) {
    if (groups == 0) {
      UseShippedActivity();
    } else {
      CopyShippedActivity();
      Put("xmls/config.xml", ConfigXml(groups, subgroups, lastRelated));
    }
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    world.RunFor(0.6f);
  }

  Activity_8_3_3& activity() { return Activity<Activity_8_3_3>(); }
  SmallWindow& window(int k) { return *activity().smallWindows[static_cast<std::size_t>(k)]; }
  void TapWindow(int k) { Tap(std::string(kRoot) + "/UI/SmallWindow" + std::to_string(k + 1)); }
  void TapCheck() { Tap(std::string(kRoot) + "/UI/ButtonCheck"); }
  bool CheckEnabled() { return activity().validateButton->IsEnabled(); }
  // The texture id of the right picture for window k, to be compared with the window's
  // CurrentTextureId.
  int Related(int k) { return activity().bigWindow->RelatedImages()[static_cast<std::size_t>(k)]; }
  // Taps window k on to its right picture, or on to a wrong one.
  void TurnTo(int k, bool right) {
    // Taps before it compares, so the window always counts as touched. From the question mark the
    // right picture comes within five taps and a wrong one within two, as only one of the five is
    // right. A window already on its right picture needs a full round of five to return to it.
    // Running out of taps records no failure here.
    for (int taps = 0; taps < 6; ++taps) {
      TapWindow(k);
      if ((window(k).CurrentTextureId() == Related(k)) == right) return;
    }
  }
  int Lit() {
    int lit = 0;
    for (const auto& bulb : activity().Bulbs()) lit += bulb->Lit() ? 1 : 0;
    return lit;
  }
  // Every window right, the check, and the wait for the next set.
  void SolveSet() {
    for (int k = 0; k < 3; ++k) TurnTo(k, true);
    TapCheck();
    // Meant for every set but the last: after the last no new set comes, and the end follows the
    // ok clip instead.
    world.RunFor(activity().correctWaitTime + activity().showAgainTime + 0.2f);
  }
  engine::AudioSource& Source() { return *world->Find(kRoot)->GetComponent<engine::AudioSource>(); }
};

TEST_F(RelatedPicturesTest, WindowsStartOnTheQuestionMarkAndCycleThroughTheirFivePictures) {
  Start();
  ASSERT_EQ(activity().LevelsUsed().size(), 1u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(window(k).CurrentImg(), 0);
    EXPECT_EQ(window(k).CurrentTextureId(), 0);
    EXPECT_TRUE(window(k).ColliderEnabled());
  }
  EXPECT_TRUE(window(0).TutorialItem()->object().activeSelf());
  // Entry 0 of the list is the question mark, so entry 1 is the first real picture.
  const int first = window(1).TexturesList()[1].Id();
  std::vector<int> shown;
  for (int tap = 0; tap < 7; ++tap) {
    TapWindow(1);
    // Turns texture ids into places 1 to 5: with 66 as the first, 66 gives 1 and 70 gives 5. This
    // relies on the five ids being consecutive.
    shown.push_back(window(1).CurrentTextureId() - first + 1);
  }
  // Seven taps go once round and two further. After the fifth picture comes the first, and the
  // question mark is not shown again.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
  // The first tap of the visit took the hint away.
  EXPECT_FALSE(window(0).TutorialItem()->object().activeSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(RelatedPicturesTest, TheCheckIsOfferedOnceEveryWindowHasBeenTapped) {
  Start();
  EXPECT_FALSE(CheckEnabled());
  TapWindow(0);
  // A second tap on the same window must not count as another window: three taps on two windows
  // leave the check off.
  TapWindow(0);
  TapWindow(2);
  EXPECT_FALSE(CheckEnabled());
  TapWindow(1);
  EXPECT_TRUE(CheckEnabled());
  EXPECT_TRUE(activity().validateButton->IsBlinking());
}

TEST_F(RelatedPicturesTest, AWrongCheckSendsOnlyTheWrongWindowsBackToTheQuestionMark) {
  Start();
  TurnTo(0, true);
  TurnTo(1, false);
  TurnTo(2, true);
  TapCheck();
  EXPECT_EQ(Source().clip(), activity().wrongClip);
  EXPECT_FALSE(CheckEnabled());
  EXPECT_EQ(window(0).CurrentImg() > 0, true);
  EXPECT_EQ(window(1).CurrentImg(), 0);
  EXPECT_EQ(window(2).CurrentImg() > 0, true);
  // The wrong window has left the list and the right ones stay in it, which is why one tap on
  // window 1 is enough to bring the check back.
  EXPECT_EQ(activity().WindowsTouched(), (std::vector<int>{0, 2}));
  EXPECT_EQ(Lit(), 0);
  // The check comes back once the wrong window has been tapped again.
  TapWindow(1);
  EXPECT_TRUE(CheckEnabled());
}

TEST_F(RelatedPicturesTest, NothingIsTakenDuringTheChangeOfSetSoASecondCheckLightsNoBulb) {
  Start();
  for (int k = 0; k < 3; ++k) TurnTo(k, true);
  TapCheck();
  EXPECT_EQ(Source().clip(), activity().okClip);
  EXPECT_EQ(Lit(), 1);
  world.Step();
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(window(k).ColliderEnabled());
  EXPECT_FALSE(CheckEnabled());
  // Taps and checks that reach the game anyway change nothing.
  TapWindow(0);
  // Calls the game directly, as the disabled button would not pass a tap on.
  activity().Validate();
  world.RunFor(activity().correctWaitTime + activity().showAgainTime + 0.2f);
  // One new set, not two: the second check neither drew a set nor lit a bulb.
  EXPECT_EQ(activity().LevelsUsed().size(), 2u);
  EXPECT_EQ(Lit(), 1);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(window(k).ColliderEnabled());
    EXPECT_EQ(window(k).CurrentImg(), 0);
  }
}

TEST_F(RelatedPicturesTest, FiveSetsEndTheGameAfterTheOkClip) {
  Start();
  // Four solved sets leave the fifth one drawn and waiting, so five different sets have been used
  // by now.
  for (int set = 0; set < 4; ++set) SolveSet();
  const std::vector<int> used = activity().LevelsUsed();
  EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), 5u);
  // The last set is played without SolveSet, because the moment of the end has to be examined in
  // parts.
  for (int k = 0; k < 3; ++k) TurnTo(k, true);
  TapCheck();
  EXPECT_EQ(Lit(), 5);
  // Stops 0.1 s before the ok clip is over, when the game must not be complete yet; the next 0.2 s
  // end 0.1 s after it.
  world.RunFor(activity().okClip->Length() - 0.1f);
  EXPECT_FALSE(activity().Completed());
  world.RunFor(0.2f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Source().clip(), activity().applauseClip);
  EXPECT_FLOAT_EQ(Source().volume(), 0.5f);
}

TEST_F(RelatedPicturesTest, FewerGroupsMakeAShorterGame) {
  Start(2);
  EXPECT_EQ(activity().GameLength(), 2);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().front().find("has 2 <group>: a game is 2 sets, not 5"), std::string::npos)
      << Warnings().front();
  // The first of two sets; the one after it is already the last and ends the game with two bulbs
  // lit.
  SolveSet();
  for (int k = 0; k < 3; ++k) TurnTo(k, true);
  TapCheck();
  world.RunFor(activity().okClip->Length() + 0.1f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Lit(), 2);
}

TEST_F(RelatedPicturesTest, SetsWithTooFewWindowsAreRefused) {
  Start(5, 2);
  // All five groups are a window short, yet a single error is logged, and it names the first
  // group.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("<group id=\"1\"> has 2 <subgroup> for 3 small windows"), std::string::npos)
      << Errors().front();
  // The scene still loads, as Start asserts, but no set is drawn from a refused config.
  EXPECT_TRUE(activity().LevelsUsed().empty());
}

TEST_F(RelatedPicturesTest, AnAnswerOutsideItsWindowIsRefused) {
  // Picture 40 exists, but it belongs to the third group (33 to 48). The first window of the fifth
  // group holds 66 to 70, so the answer could never be reached by tapping.
  Start(5, 3, 40);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find(
                "<group id=\"5\">: its <subgroup> 1 has its answer 40 outside its pictures 66 to 70"),
            std::string::npos)
      << Errors().front();
}

}  // namespace
