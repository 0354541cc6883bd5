/*
 * Drives the choir activity in simulated time with taps on the sheep, then reads the result from
 * the singers, their audio sources and their animations. A test first picks or edits the activity
 * data, then starts it, waits for loading and lets the opening fade finish, because the sheep take
 * no taps before that. From the first tap all four voices run together and further taps change
 * only which are heard. A second, parameterised fixture checks the shipped clips and text in both
 * languages.
 */
#include "activities/music/a_3_2_3/logic/activity_3_2_3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/music/a_3_2_3/logic/singer.h"
#include "activities/music/a_3_2_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_2_3::Logic::Activity_3_2_3;
using a_3_2_3::Logic::Singer;

class A_3_2_3Choir : public activity_test::ActivityTest {
 protected:
  A_3_2_3Choir() : ActivityTest(a_3_2_3::kActivity, a_3_2_3::BuildScene) {}

  void Start() {
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded(900));
    world.Step();
  }
  // Loaded, the lights up and the sheep tappable.
  void StartLit() {
    Start();
    // The extra 0.1 s puts the clock past the end of the fade, when the colliders come on.
    world.RunFor(Activity_3_2_3::kFadeWait + Activity_3_2_3::kFadeTime + 0.1f);
  }

  Activity_3_2_3& activity() { return Activity<Activity_3_2_3>(); }
  // n counts from 1 like the sheep's object names, so sheep 1 is element 0 of the list.
  Singer& singer(int n) { return *activity().sheepsingers[static_cast<std::size_t>(n - 1)]; }
  engine::AudioSource& voice(int n) { return *singer(n).Song(); }
  void TapSheep(int n) {
    Tap("Activity_3_2_3/UI/Choir/Sheep" + std::to_string(n));
    world.Step();
  }
  bool Singing(int n) { return singer(n).SheepAnims()->IsPlaying(Singer::kSinging); }
  float SongLength() { return voice(1).clip()->Length(); }
};

TEST_F(A_3_2_3Choir, TheStageLightsUpAfterTheIntroAndOnlyThenTakesTaps) {
  UseShippedActivity();
  Start();
  auto& darkness = *activity().startFade;
  EXPECT_GT(darkness.alpha(), 0.9f);
  EXPECT_TRUE(activity().introFade->isPlaying());
  EXPECT_EQ(activity().introFade->clip(), activity().Audio("intro"));
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(singer(n).singerCollider->enabled()) << n;
  world.RunFor(Activity_3_2_3::kFadeWait + Activity_3_2_3::kFadeTime / 2);
  // Half of a linear fade leaves half the starting alpha, so a start near 0.94 gives about 0.47.
  // The tolerance accepts 0.41 to 0.53.
  EXPECT_NEAR(darkness.alpha(), 0.47f, 0.06f);  // linear
  EXPECT_FALSE(singer(1).singerCollider->enabled());
  world.RunFor(Activity_3_2_3::kFadeTime / 2 + 0.1f);
  EXPECT_FLOAT_EQ(darkness.alpha(), 0);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(singer(n).singerCollider->enabled()) << n;
}

TEST_F(A_3_2_3Choir, TheFirstTapStartsEveryVoiceTogetherOnlyTheTappedOneHeard) {
  UseShippedActivity();
  StartLit();
  TapSheep(2);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(voice(n).isPlaying()) << n;
    // An untapped voice plays at volume 0 instead of waiting, so a later tap brings it in at the
    // right place in the song.
    EXPECT_FLOAT_EQ(voice(n).volume(), n == 2 ? 1.f : 0.f) << n;
  }
  world.RunFor(0.5f);
  // In step: one position for every voice.
  for (int n = 2; n <= 4; ++n) EXPECT_EQ(voice(n).timeSamples(), voice(1).timeSamples()) << n;
  // Only the tapped sheep moves its mouth, and only while its voice sings (voice 2 enters at 4 s).
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Singing(n)) << n;
  // This makes 4.5 s since the tap, just past the entry of voice 2.
  world.RunFor(4.f);
  EXPECT_TRUE(Singing(2));
  EXPECT_FALSE(Singing(1));
  EXPECT_FALSE(activity().Completed());
}

TEST_F(A_3_2_3Choir, AHeardSheepTappedAgainFallsSilentOverHalfASecondAndComesBack) {
  UseShippedActivity();
  StartLit();
  TapSheep(1);
  world.RunFor(1.f);
  EXPECT_TRUE(Singing(1));
  TapSheep(1);
  EXPECT_TRUE(singer(1).Paused());
  // The mouth closes at the tap itself, while the voice is still fading out.
  EXPECT_FALSE(Singing(1));
  world.RunFor(0.25f);
  // Halfway through the fade the wide bounds ask only that the volume is on its way, neither still
  // full nor already silent.
  EXPECT_GT(voice(1).volume(), 0.05f);
  EXPECT_LT(voice(1).volume(), 0.95f);
  world.RunFor(0.3f);
  EXPECT_FLOAT_EQ(voice(1).volume(), 0);
  // The silenced voice keeps running, which holds it in step with the others until it is tapped
  // again.
  EXPECT_TRUE(voice(1).isPlaying());
  TapSheep(1);
  world.RunFor(0.55f);
  EXPECT_FLOAT_EQ(voice(1).volume(), 1);
  EXPECT_TRUE(Singing(1));
}

TEST_F(A_3_2_3Choir, TheMouthFollowsItsStepsAgainstTheVoicesPosition) {
  UseShippedActivity();
  StartLit();
  TapSheep(4);
  // Voice 4 enters at 12 s and breathes at the end of its first phrase (13.75 s to 14 s).
  struct Case {
    float position;
    bool singing;
  };
  // The last case jumps back from 14.1 s to 11.9 s, before the entry. The mouth must close again,
  // so it has to follow the playback position and not the time elapsed or the steps already
  // passed.
  for (const Case c :
       {Case{0.5f, false}, Case{12.2f, true}, Case{13.85f, false}, Case{14.1f, true}, Case{11.9f, false}}) {
    voice(4).SetTime(c.position);
    world.Step();
    world.Step();
    EXPECT_EQ(Singing(4), c.singing) << c.position;
  }
}

TEST_F(A_3_2_3Choir, TheTapThatCompletesTheChoirMarksItAndTheSongsEndReturns) {
  UseShippedActivity();
  // Started inside the shell, because the end of this test waits for the activity to leave the
  // world.
  StartInShell("es");
  ASSERT_TRUE(RunUntilLoaded(900));
  world.RunFor(Activity_3_2_3::kFadeWait + Activity_3_2_3::kFadeTime + 0.1f);
  for (int n = 1; n <= 3; ++n) TapSheep(n);
  EXPECT_FALSE(activity().Completed());
  world.RunFor(1.f);
  TapSheep(4);
  // Completion comes with the fourth tap, long before the song is over. The return to the selector
  // waits for the song's end.
  EXPECT_TRUE(activity().Completed());
  EXPECT_TRUE(activity().AllClicked());
  EXPECT_FLOAT_EQ(activity().selectorReturnDelay, 3);
  // The song began with the first tap, and 1 s plus the frames of the taps has passed since, so
  // this much more time reaches its end.
  world.RunFor(SongLength() - 1.f);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(singer(n).IsFinished()) << n;
    EXPECT_FALSE(Singing(n)) << n;
  }
  EXPECT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_3_2_3>() == nullptr; }, 400));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// With only sheep 1 and 3 tapped the song runs out and its singers finish, but completion needs
// all four sheep to have been tapped.
TEST_F(A_3_2_3Choir, TheSongsEndAloneDoesNotComplete) {
  UseShippedActivity();
  StartLit();
  TapSheep(1);
  TapSheep(3);
  world.RunFor(SongLength() + 0.1f);
  EXPECT_FALSE(activity().Completed());
  EXPECT_TRUE(singer(1).IsFinished());
}

TEST_F(A_3_2_3Choir, ASingerWithoutATimingTableLeadsBackToTheSelector) {
  CopyShippedActivity();
  std::string xml = ShippedFile("xmls/config.xml");
  const std::string open = "<songData id=\"3\">";
  const auto from = xml.find(open);
  ASSERT_NE(from, std::string::npos);
  const std::string close = "</songData>";
  // The closing tag is searched from the opening one onward, because the other songData elements
  // end with the same tag. The whole element goes, and the rest of the file stays as it was.
  xml.erase(from, xml.find(close, from) + close.size() - from);
  Put("xmls/config.xml", xml);
  StartInShell("es");
  EXPECT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_3_2_3>() == nullptr; }, 600));
  // One error is expected, and it has to name both the absent element and the file it belongs in.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("no <songData id=\"3\">"), std::string::npos) << Errors().front();
  EXPECT_NE(Errors().front().find("a_3_2_3/xmls/config.xml"), std::string::npos) << Errors().front();
}

TEST_F(A_3_2_3Choir, EverySheepIsWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  StartLit();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    // An empty string means the sheep passed. Comparing with "" puts the returned text into the
    // failure message.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(WholeAndTappable(singer(n).object()), "") << n;
  }
}

class A_3_2_3Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<const char*> {
 protected:
  A_3_2_3Shipped() : ActivityTest(a_3_2_3::kActivity, a_3_2_3::BuildScene) {}
};

// Both languages: the intro, the four voices of one decoded length, the end text, every frame.
TEST_P(A_3_2_3Shipped, EveryVoiceIsThereOfOneLength) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded(900));
  world.Step();
  auto& activity = Activity<Activity_3_2_3>();
  ASSERT_NE(activity.Audio("intro"), nullptr);
  const auto first = activity.Audio("song_01");
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->Length(), 30.f);
  for (int n = 2; n <= 4; ++n) {
    const auto clip = activity.Audio("song_0" + std::to_string(n));
    ASSERT_NE(clip, nullptr) << n;
    EXPECT_EQ(clip->Samples(), first->Samples()) << n;
  }
  // value_or turns an absent text into an empty one, so this single check covers both cases.
  EXPECT_FALSE(activity.Text("ui_completed").value_or("").empty());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Cultures, A_3_2_3Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // The culture code becomes the suffix of the test name, which may hold
                           // only letters, digits and underscores.
                           return std::string(param.param);
                         });

}  // namespace
