/*
 * Works the jukebox through its buttons and follows what its single music source plays. For each
 * composer a spoken introduction comes first and the piece follows on the same source, so the
 * source's clip tells which part is running. Pause, stop and the step buttons each act on that
 * source, and several checks wait out the player's fade to show that it ends as it should or
 * doesn't touch what was started after it. Completion depends on every composer having been
 * started, not on any piece being heard to its end.
 */
#include "activities/music/a_3_3_3/logic/activity_3_3_3.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/music/a_3_3_3/logic/compositors_player.h"
#include "activities/music/a_3_3_3/logic/sheep.h"
#include "activities/music/a_3_3_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_3_3::Logic::Activity_3_3_3;
using a_3_3_3::Logic::CompositorsPlayer;

class A_3_3_3Jukebox : public activity_test::ActivityTest {
 protected:
  A_3_3_3Jukebox() : ActivityTest(a_3_3_3::kActivity, a_3_3_3::BuildScene) {}

  void Start(std::string_view culture = "es") {
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }
  Activity_3_3_3& activity() { return Activity<Activity_3_3_3>(); }
  CompositorsPlayer& player() { return *activity().player; }
  engine::AudioSource& Source() { return *player().MusicSource(); }
  void Press(const std::string& button) { Tap("Activity_3_3_3/UI/Player/Button" + button); }
  std::string Name() { return player().nameLabel->text(); }
  std::string Title() { return player().titleLabel->text(); }
  const CompositorsPlayer::ClipPtr& Intro(int k) {
    return player().CompositorClips()[static_cast<std::size_t>(k)];
  }
};

TEST_F(A_3_3_3Jukebox, PlaySpeaksTheIntroductionThenThePieceAndPauseResumesEither) {
  UseShippedActivity();
  Start();
  EXPECT_EQ(player().ClipCount(), 4);
  // Nothing is loaded into the source before the first Play, although the name and title of the
  // first composer are already shown.
  EXPECT_EQ(Source().clip(), nullptr);
  EXPECT_EQ(Name(), "Johann Sebastian Bach");
  EXPECT_EQ(Title(), "Minueto en sol");
  for (int k = 0; k < 4; ++k) {
    ASSERT_NE(player().GetClip(k), nullptr) << k;
    ASSERT_NE(Intro(k), nullptr) << k;
    const float piece = player().GetClip(k)->Length();
    EXPECT_GE(piece, 30.f) << k;
    EXPECT_LE(piece, 45.f) << k;
  }

  Press("Play");
  EXPECT_EQ(Source().clip(), Intro(0));
  EXPECT_TRUE(Source().isPlaying());
  world.RunFor(2);
  // Paused in the introduction, resumed where it was.
  Press("Pause");
  // Pause fades the sound out before the source halts, so the position is read only after the
  // fade.
  world.RunFor(player().fadeAnimTime + 0.1f);
  EXPECT_FALSE(Source().isPlaying());
  const float at = Source().time();
  EXPECT_GT(at, 1.5f);
  // Three seconds in the pause must not move the position. The check after the next Play would
  // show it.
  world.RunFor(3);
  Press("Play");
  EXPECT_EQ(Source().clip(), Intro(0));
  EXPECT_NEAR(Source().time(), at, 0.05f);
  // The piece follows the rest of the introduction.
  world.RunFor(Intro(0)->Length() - at - 0.2f);
  EXPECT_EQ(Source().clip(), Intro(0));
  world.RunFor(0.4f);
  EXPECT_EQ(Source().clip(), player().GetClip(0));
  EXPECT_TRUE(Source().isPlaying());
  // Paused in the piece, resumed where it was.
  world.RunFor(3);
  Press("Pause");
  world.RunFor(player().fadeAnimTime + 0.1f);
  const float inPiece = Source().time();
  Press("Play");
  EXPECT_EQ(Source().clip(), player().GetClip(0));
  EXPECT_NEAR(Source().time(), inPiece, 0.05f);
  world.RunFor(1);
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_FLOAT_EQ(Source().volume(), 1);
  EXPECT_FALSE(activity().Completed());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_3_3Jukebox, StopClearsTheSourceAndAPlayRightAfterItIsNotCutByTheStopsFade) {
  UseShippedActivity();
  Start();
  Press("Play");
  // Runs through the whole introduction and 2 s into the piece, so that the stop falls in the
  // second part.
  world.RunFor(Intro(0)->Length() + 2);
  ASSERT_EQ(Source().clip(), player().GetClip(0));
  Press("Stop");
  // The clip is gone as soon as Stop is pressed, without waiting for any fade.
  EXPECT_EQ(Source().clip(), nullptr);
  // The next play begins with the introduction again, at once after the stop.
  Press("Play");
  EXPECT_EQ(Source().clip(), Intro(0));
  EXPECT_LT(Source().time(), 0.05f);
  // Waits longer than a fade takes. One still running from the stop would by now have lowered the
  // volume or halted the new introduction.
  world.RunFor(player().fadeAnimTime + 0.2f);
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_FLOAT_EQ(Source().volume(), 1);
  EXPECT_EQ(Source().clip(), Intro(0));
}

TEST_F(A_3_3_3Jukebox, ForwardStartsEachIntroductionAndTheLastUnheardCompletes) {
  UseShippedActivity();
  Start("ca");
  Press("Play");
  world.RunFor(1);
  // Play has started composer 0, and each Forward adds one more. Completion must still be off
  // before the third press and on after it, when all four have been started.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(activity().Completed());
    Press("Forward");
    // In the frame of the press only the next introduction plays: the base step's piece never sounds.
    EXPECT_EQ(Source().clip(), Intro(k));
    EXPECT_TRUE(Source().isPlaying());
    EXPECT_LT(Source().time(), 0.05f);
    world.RunFor(player().fadeAnimTime + 0.2f);
    EXPECT_EQ(Source().clip(), Intro(k));
    EXPECT_FLOAT_EQ(Source().volume(), 1);
  }
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(player().PlayedClips().size(), 4u);
  EXPECT_EQ(Name(), "Antonio Vivaldi");
  EXPECT_EQ(Title(), "La primavera");
  // Past the last composer it wraps to the first; rewind goes back past the first to the last.
  Press("Forward");
  EXPECT_EQ(Source().clip(), Intro(0));
  // The title is the Catalan one, where the Spanish test above reads "Minueto en sol".
  EXPECT_EQ(Title(), "Minuet en sol");
  Press("Rewind");
  EXPECT_EQ(Source().clip(), Intro(3));
  // Composers 0 and 3 have now been started twice and the count is still 4, so a repeat adds
  // nothing.
  EXPECT_EQ(player().PlayedClips().size(), 4u);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_3_3Jukebox, TheSheepBlinksAtItsRate) {
  UseShippedActivity();
  Start();
  auto* sheep = world->FindObjectOfType<a_3_3_3::Logic::Sheep>();
  ASSERT_NE(sheep, nullptr);
  EXPECT_FALSE(sheep->eyes->activeSelf());
  // The extra 0.05 s stays on the clock, so both checks fall just after a change: the eyes object
  // comes on after one period and goes off after two.
  world.RunFor(sheep->rate + 0.05f);
  EXPECT_TRUE(sheep->eyes->activeSelf());
  world.RunFor(sheep->rate);
  EXPECT_FALSE(sheep->eyes->activeSelf());
}

TEST_F(A_3_3_3Jukebox, NoComposerLeadsBack) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const auto from = config.find("<compositors>");
  const auto to = config.find("</compositors>");
  ASSERT_NE(from, std::string::npos);
  // The replaced stretch ends just before the closing tag, which stays in place. The result is an
  // empty but well-formed list.
  config.replace(from, to - from, "<compositors>");
  Put("xmls/config.xml", config);
  Start();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("a_3_3_3/xmls/config.xml\" lists no <compositor>"), std::string::npos)
      << Errors().front();
}

TEST_F(A_3_3_3Jukebox, ThePlayerIsWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const char* button : {"Play", "Rewind", "Forward"})
      EXPECT_EQ(WholeAndTappable(*Find(std::string("Activity_3_3_3/UI/Player/Button") + button)), "");
  }
}

}  // namespace
