/*
 * Plays the good-or-bad game: a picture is shown on a board, one of two face buttons answers it,
 * and a right answer lights a circle and brings the next picture. Start loads the scene with the
 * shipped data or a generated number of icons, TapStart offers the first picture, and Answer picks
 * the face by asking the board whether its picture is good, so the tests do not depend on the
 * order drawn. Timing matters throughout, since the result follows the tap by about half a second
 * and the faces take no taps until then.
 */
#include "activities/creative/a_7_1_3/logic/activity_7_1_3.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/creative/a_7_1_3/interface/board_texture.h"
#include "activities/creative/a_7_1_3/interface/circle.h"
#include "activities/creative/a_7_1_3/interface/common_button.h"
#include "activities/creative/a_7_1_3/interface/sheep.h"
#include "activities/creative/a_7_1_3/scene.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_1_3::Interface::Circle;
using a_7_1_3::Interface::FaceButton;
using a_7_1_3::Interface::Sheep;
using a_7_1_3::Logic::Activity_7_1_3;

constexpr std::string_view kRoot = "Activity_7_1_3";

// config.xml with `count` icons (the shipped pictures), every other one good.
std::string ConfigXml(int count) {
  // Ids run from 1 and odd ones are good, so four icons give good, bad, good, bad. A count of 0
  // leaves the icon list present but empty.
  std::string textures;
  std::string icons;
  for (int n = 1; n <= count; ++n) {
    const std::string id = std::to_string(n);
    textures += "<texture id=\"" + id + "\"><path><es><![CDATA[icons/" + id +
                ".png]]></es><ca><![CDATA[icons/" + id + ".png]]></ca></path></texture>";
    icons += "<icon id=\"" + id + "\" good=\"" + (n % 2 == 1 ? "true" : "false") + "\" />";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures>" + textures +
         "</textures><audios/><icons>" + icons + "</icons></config>";
}

class GoodOrBadTest : public activity_test::ActivityTest {
 protected:
  GoodOrBadTest() : ActivityTest(a_7_1_3::kActivity, a_7_1_3::BuildScene) {}

  // Fixes the engine's random draws before the scene is built, so a run can be repeated.
  void SetUp() override { engine::random::Seed(5); }

  // The shipped data, or that many icons.
  void Start(int icons = -1) {
    // Only a negative count means the shipped data; 0 is a real request for a config without
    // icons.
    if (icons < 0) {
      UseShippedActivity();
    } else {
      CopyShippedActivity();
      Put("xmls/config.xml", ConfigXml(icons));
    }
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    world.RunFor(0.6f);
  }

  Activity_7_1_3& activity() { return Activity<Activity_7_1_3>(); }
  FaceButton& good() { return *activity().goodButton; }
  FaceButton& bad() { return *activity().badButton; }
  // The tests read 1 as a picture being shown and 0 as an empty board.
  float BoardAlpha() { return activity().boardTexture->object().GetComponent<engine::UITexture>()->alpha(); }
  void TapStart() {
    Tap(std::string(kRoot) + "/UI/ButtonStart");
    // Time for the first picture to be fully visible and the faces to be freed.
    world.RunFor(0.6f);
  }
  void Answer(bool right) {
    // The good face is tapped when the two flags agree. For a bad picture and right = false both
    // are false, so the good face is tapped, which is the wrong answer.
    const bool isGood = activity().boardTexture->Good();
    Tap(std::string(kRoot) + (isGood == right ? "/UI/ButtonGood" : "/UI/ButtonBad"));
  }
  // A right answer, and the wait until the next picture is offered.
  void AnswerRight() {
    Answer(true);
    // Covers the delay before the result, the whole of the cheering sound, and the time until the
    // next picture is up and the faces take taps again. With a shorter wait the next Answer could
    // hit a disabled button.
    world.RunFor(1.0f + activity().okClip->Length() + 0.6f);
  }
  int LitCircles() {
    int lit = 0;
    for (const auto& circle : activity().Circles()) lit += circle->Active() ? 1 : 0;
    return lit;
  }
  // Sprite names in the order of the sheeps list, which the expected lists below rely on.
  std::vector<std::string> Heads() {
    std::vector<std::string> out;
    for (const auto& sheep : activity().sheeps) out.push_back(sheep->head->spriteName());
    return out;
  }
  // The sounds share the one source on the root object, so its clip tells which of them was set
  // last.
  engine::AudioSource& Source() { return *world->Find(kRoot)->GetComponent<engine::AudioSource>(); }
};

TEST_F(GoodOrBadTest, TheFirstPictureWaitsForTheStartButton) {
  Start();
  // The shipped activity has more icons than circles, so the ten circles set the length of the
  // game.
  EXPECT_EQ(activity().GameLength(), 10);
  EXPECT_EQ(activity().Circles().size(), 10u);
  EXPECT_FLOAT_EQ(BoardAlpha(), 0);
  // Before the start only the start button takes taps and shows its hint; after it, the hint moves
  // to the two faces.
  EXPECT_TRUE(activity().startButton->ColliderEnabled());
  EXPECT_TRUE(activity().startButton->tutorialItem->object().activeSelf());
  EXPECT_FALSE(good().ColliderEnabled());
  EXPECT_FALSE(bad().ColliderEnabled());

  TapStart();
  EXPECT_FLOAT_EQ(BoardAlpha(), 1);
  EXPECT_EQ(Source().clip(), activity().counterClip);
  EXPECT_TRUE(good().ColliderEnabled());
  EXPECT_TRUE(bad().ColliderEnabled());
  EXPECT_TRUE(good().tutorialItem->object().activeSelf());
  EXPECT_TRUE(bad().tutorialItem->object().activeSelf());
  EXPECT_FALSE(activity().startButton->tutorialItem->object().activeSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(GoodOrBadTest, ARightAnswerLightsTheCircleCheersAndBringsTheNextPicture) {
  Start();
  TapStart();
  // The list of used pictures grows by one with each picture offered, so its front is the one on
  // the board now.
  const int first = activity().TexturesUsedList().front();
  Answer(true);
  // Both faces are off at once: a second tap before the result is not taken.
  EXPECT_FALSE(good().ColliderEnabled());
  EXPECT_FALSE(bad().ColliderEnabled());
  EXPECT_FALSE(good().tutorialItem->object().activeSelf());
  EXPECT_FALSE(bad().tutorialItem->object().activeSelf());
  // The checks at 0.45 s and 0.55 s enclose the result: nothing is lit at the first, and the
  // sound, circle and sheep have all changed by the second.
  world.RunFor(0.45f);
  EXPECT_EQ(LitCircles(), 0);
  world.RunFor(0.1f);
  EXPECT_EQ(Source().clip(), activity().okClip);
  EXPECT_TRUE(activity().Circles()[0]->Active());
  EXPECT_EQ(LitCircles(), 1);
  // A right answer gives the odd-numbered heads and a wrong one the even-numbered; the first sheep
  // has its own animation and the third shares the second kind.
  EXPECT_EQ(Heads(), (std::vector<std::string>{"animation/Quelvina_head_01", "animation/Quelvina_head_03",
                                               "animation/Quelvina_head_05"}));
  const auto& sheeps = activity().sheeps;
  EXPECT_TRUE(sheeps[0]->object().GetComponent<engine::Animation>()->IsPlaying("happy1"));
  EXPECT_TRUE(sheeps[1]->object().GetComponent<engine::Animation>()->IsPlaying("happy2"));
  EXPECT_TRUE(sheeps[2]->object().GetComponent<engine::Animation>()->IsPlaying("happy2"));

  // With the 0.55 s already run, this adds up to slightly more than the wait in AnswerRight.
  world.RunFor(0.5f + activity().okClip->Length() + 0.6f);
  // Counted from 0, so 1 is the second picture.
  EXPECT_EQ(activity().CurrentIcon(), 1);
  ASSERT_EQ(activity().TexturesUsedList().size(), 2u);
  EXPECT_NE(activity().TexturesUsedList()[1], first);
  EXPECT_FLOAT_EQ(BoardAlpha(), 1);
  EXPECT_TRUE(good().ColliderEnabled());
  EXPECT_TRUE(bad().ColliderEnabled());
  // The hints went with the first tap, for good.
  EXPECT_FALSE(good().tutorialItem->object().activeSelf());
}

TEST_F(GoodOrBadTest, AWrongAnswerKeepsThePictureAndFreesTheFacesWithTheSound) {
  Start();
  TapStart();
  Answer(false);
  EXPECT_FALSE(good().ColliderEnabled());
  // The faces are still off just before the result and on just after it, so they are freed when
  // the sound starts and do not wait for its end.
  world.RunFor(0.45f);
  EXPECT_FALSE(good().ColliderEnabled());
  world.RunFor(0.1f);
  EXPECT_EQ(Source().clip(), activity().wrongClip);
  EXPECT_TRUE(good().ColliderEnabled());
  EXPECT_TRUE(bad().ColliderEnabled());
  EXPECT_EQ(LitCircles(), 0);
  EXPECT_EQ(Heads(), (std::vector<std::string>{"animation/Quelvina_head_02", "animation/Quelvina_head_04",
                                               "animation/Quelvina_head_06"}));
  EXPECT_TRUE(activity().sheeps[0]->object().GetComponent<engine::Animation>()->IsPlaying("unhappy1"));
  EXPECT_TRUE(activity().sheeps[2]->object().GetComponent<engine::Animation>()->IsPlaying("unhappy2"));
  // Long enough for a next picture to have come if a wrong answer advanced the game; the index,
  // the used list and the board must all be unchanged.
  world.RunFor(3);
  EXPECT_EQ(activity().CurrentIcon(), 0);
  EXPECT_EQ(activity().TexturesUsedList().size(), 1u);
  EXPECT_FLOAT_EQ(BoardAlpha(), 1);
}

TEST_F(GoodOrBadTest, TenRightAnswersOfTenDifferentPicturesEndTheGame) {
  Start();
  TapStart();
  // Nine only, because AnswerRight waits for a following picture and the tenth answer has none.
  for (int n = 0; n < 9; ++n) AnswerRight();
  EXPECT_FALSE(activity().Completed());
  // Copied before the last answer, since the list is emptied when the game ends. A set of ten
  // means that no picture came twice.
  const std::vector<int> used = activity().TexturesUsedList();
  EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), 10u);
  Answer(true);
  world.RunFor(1.0f + activity().okClip->Length() + 0.1f);
  EXPECT_EQ(LitCircles(), 10);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Source().clip(), activity().applauseClip);
  // The applause plays at half volume on the same source.
  EXPECT_FLOAT_EQ(Source().volume(), 0.5f);
  EXPECT_TRUE(activity().TexturesUsedList().empty());
  EXPECT_EQ(activity().animatedText->Text(), "¡Muy bien!");
}

TEST_F(GoodOrBadTest, FewerPicturesThanAGameMakeAShorterGameThatEnds) {
  Start(4);
  // The length is the smaller of the icon and circle counts, here 4 of 10. The shortfall is a
  // warning and the game can still be played to its end.
  EXPECT_EQ(activity().GameLength(), 4);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().front().find("has 4 <icon> for 10 circles: a game is 4 pictures, not 10"),
            std::string::npos)
      << Warnings().front();
  TapStart();
  for (int n = 0; n < 3; ++n) AnswerRight();
  Answer(true);
  world.RunFor(1.0f + activity().okClip->Length() + 0.1f);
  EXPECT_TRUE(activity().Completed());
  // Only as many circles light as there were pictures; the other six stay dark.
  EXPECT_EQ(LitCircles(), 4);
}

TEST_F(GoodOrBadTest, NoPictureIsRefusedAndNothingIsOffered) {
  Start(0);
  // No icons at all is an error and not a warning, and the start button stays off so that the game
  // cannot begin.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("has 0 <icon> under <icons> for 10 circles: nothing to play"),
            std::string::npos)
      << Errors().front();
  EXPECT_FALSE(activity().startButton->ColliderEnabled());
}

}  // namespace
