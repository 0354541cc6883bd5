// The sing-along, played through its scene on the fake clock: nothing before the first play, the
// number buttons' table, the pause's fade, a resume inside that fade, and the end half a second
// before the song's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/body/a_5_1_1/interface/ui_number_button.h"
#include "activities/body/a_5_1_1/interface/ui_play_button.h"
#include "activities/body/a_5_1_1/logic/activity_5_1_1.h"
#include "activities/body/a_5_1_1/logic/sheeps_controller.h"
#include "activities/body/a_5_1_1/scene.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_5_1_1::Interface::UINumberButton;
using a_5_1_1::Interface::UIPlayButton;
using a_5_1_1::Logic::Activity_5_1_1;
using a_5_1_1::Logic::SheepsController;

constexpr const char* kUi = "Activity_5_1_1/UI/";

class A_5_1_1Choir : public activity_test::ActivityTest {
 protected:
  A_5_1_1Choir() : ActivityTest(a_5_1_1::kActivity, a_5_1_1::BuildScene) {}

  // A failed ASSERT_TRUE returns from Start alone, so the calling test still runs on and may
  // report more failures after it. The extra step after loading gives the scene one frame before a
  // test reads it.
  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
  }
  Activity_5_1_1& Activity() { return ActivityTest::Activity<Activity_5_1_1>(); }
  engine::AudioSource& Song() { return *Activity().aSource.Get(); }
  UIPlayButton& Play() { return *Find(std::string(kUi) + "Play")->GetComponent<UIPlayButton>(); }
  SheepsController& Choir() { return *Find(std::string(kUi) + "Choir")->GetComponent<SheepsController>(); }
  UINumberButton& Number(int n) {
    return *Find(std::string(kUi) + "Numbers/Number" + std::to_string(n))->GetComponent<UINumberButton>();
  }
  void TapPlay() { Tap(std::string(kUi) + "Play"); }
  void TapNumber(int n) { Tap(std::string(kUi) + "Numbers/Number" + std::to_string(n)); }
  // Which places sing, left to right, as "L M R" with "-" for a listener; "?" when neither or both
  // of a place's sheep are in view.
  std::string Singing() {
    auto place = [](auto* singer, auto* listener, char mark) {
      if (singer->IsActive() == listener->IsActive()) return '?';
      return singer->IsActive() ? mark : '-';
    };
    SheepsController& c = Choir();
    // The braces build a string of exactly three characters, one for each place, so a duo on the
    // left and in the middle reads "LM-".
    return {place(c.LeftSheep(), c.LeftSheepIdle(), 'L'), place(c.MiddleSheep(), c.MiddleSheepIdle(), 'M'),
            place(c.RightSheep(), c.RightSheepIdle(), 'R')};
  }
  // Gives one character per button, its digit when IsActive and "-" when not: "12-" means 1 and 2
  // are lit and 3 is dark.
  std::string Lit() {
    std::string out;
    for (int n = 1; n <= 3; ++n) out += Number(n).IsActive() ? char('0' + n) : '-';
    return out;
  }
  // Read from the middle sheep because the middle place sings whichever number is chosen, so its
  // animator speed stands for the dance.
  float Speed() { return Choir().MiddleSheep()->sheepAnimator.Get()->speed; }
};

TEST_F(A_5_1_1Choir, NothingPlaysAndNoNumberTakesATapBeforeTheFirstPlay) {
  Start();
  EXPECT_FALSE(Song().isPlaying());
  EXPECT_FALSE(Song().loop());
  EXPECT_EQ(Singing(), "---");
  for (int n = 1; n <= 3; ++n) {
    // The collider is checked directly, since a tap that changes nothing would not tell a
    // switched-off button from one that ignores taps.
    EXPECT_FALSE(Find(std::string(kUi) + "Numbers/Number" + std::to_string(n))
                     ->GetComponent<engine::Collider2D>()
                     ->enabled());
  }
  world.RunFor(2);
  EXPECT_FALSE(Song().isPlaying()) << "the song waits for the play button";

  TapPlay();
  world.Step();
  EXPECT_TRUE(Song().isPlaying());
  EXPECT_FLOAT_EQ(Song().volume(), 1);
  EXPECT_EQ(Singing(), "-M-");
  EXPECT_EQ(Lit(), "1--");
  // Enabled and lit are separate: 3 can be tapped from the first play on, though it stays dark
  // while one place sings.
  EXPECT_TRUE(Number(3).IsEnabled());
  EXPECT_EQ(Find(std::string(kUi) + "Play")->GetComponent<engine::UISprite>()->spriteName(),
            "controls/pause");
}

TEST_F(A_5_1_1Choir, TheNumberButtonsChooseHowManySing) {
  Start();
  TapPlay();
  world.Step();
  // (button tapped, places singing, buttons lit): the middle stays as the play button set it.
  const struct {
    int button;
    const char* singing;
    const char* lit;
  } taps[] = {{3, "LMR", "123"}, {2, "LM-", "12-"}, {2, "LM-", "12-"}, {1, "-M-", "1--"},
              {3, "LMR", "123"}, {1, "-M-", "1--"}, {1, "-M-", "1--"}};
  // The taps run in one scene, so each row starts from the state the row before left. The repeated
  // 2 and 1 show that a second tap on the chosen number does not toggle it, and 3 to 1 and 1 to 3
  // show that the choice can skip a number.
  for (const auto& tap : taps) {
    TapNumber(tap.button);
    world.Step();
    EXPECT_EQ(Singing(), tap.singing) << "after " << tap.button;
    EXPECT_EQ(Lit(), tap.lit) << "after " << tap.button;
  }
}

TEST_F(A_5_1_1Choir, APauseFadesTheSongAndTheDanceOutAndThePausedSongStands) {
  Start();
  TapPlay();
  world.RunFor(3);
  TapPlay();
  // Half way through the 0.5 s fade: the volume must still be above zero and the dance already
  // slower than full speed.
  world.RunFor(0.25f);
  EXPECT_TRUE(Song().isPlaying()) << "still fading";
  EXPECT_GT(Song().volume(), 0);
  EXPECT_LT(Speed(), 1);
  // 0.25 + 0.3 = 0.55 s after the tap, just past the end of the fade, so the song and the dance
  // must both have stopped.
  world.RunFor(0.3f);
  EXPECT_FALSE(Song().isPlaying());
  EXPECT_FLOAT_EQ(Speed(), 0);
  EXPECT_EQ(Find(std::string(kUi) + "Play")->GetComponent<engine::UISprite>()->spriteName(), "controls/play");
  // Taken only after the fade has ended, because the song keeps advancing while it fades.
  const float at = Song().time();
  world.RunFor(2);
  EXPECT_FLOAT_EQ(Song().time(), at) << "a paused song does not advance";

  TapPlay();
  world.RunFor(0.5f);
  EXPECT_TRUE(Song().isPlaying());
  EXPECT_GT(Song().time(), at) << "it resumes where it stood";
  EXPECT_FLOAT_EQ(Speed(), 1);
}

TEST_F(A_5_1_1Choir, AResumeWithinThePausesFadeKeepsTheSongPlaying) {
  Start();
  TapPlay();
  world.RunFor(2);
  TapPlay();
  // Only 0.2 s of the 0.5 s fade have passed, so the next tap resumes while the fade still has 0.3
  // s to go.
  world.RunFor(0.2f);
  TapPlay();
  // Long enough to pass the moment at which the first fade would have ended and paused the song.
  world.RunFor(1);
  EXPECT_TRUE(Song().isPlaying()) << "the running fade must not pause the song after the resume";
  EXPECT_FLOAT_EQ(Song().volume(), 1);
  EXPECT_FLOAT_EQ(Speed(), 1) << "nor slow the dance to a stop";
  EXPECT_TRUE(Play().IsPlaying());
}

TEST_F(A_5_1_1Choir, ItEndsHalfASecondBeforeTheSongAndTheSongPlaysOn) {
  Start();
  TapPlay();
  world.Step();
  const float length = Song().clip()->Length();
  // Jumps to 2 s before the end. After the next 0.5 s about 1.5 s remain, still outside the last
  // half second that completes the activity.
  Song().SetTime(length - 2);
  world.RunFor(0.5f);
  EXPECT_FALSE(Activity().Completed());
  // Paused near the end (the fade plays on for 0.5 s more), the end waits for the song.
  TapPlay();
  // The fade lets the song run 0.5 s more, so it stands with about 1 s left. A timer started from
  // the play tap would run out during these 3 s; an end read from the song's position does not.
  world.RunFor(3);
  EXPECT_FALSE(Activity().Completed());
  TapPlay();
  ASSERT_TRUE(RunUntil([&] { return Activity().Completed(); }, 60));
  // The end is due at length - 0.5. The bound allows 0.05 s of slack, so completing any earlier
  // fails here.
  EXPECT_GT(Song().time(), length - 0.55f);
  EXPECT_TRUE(Song().isPlaying()) << "the song plays on to its end";
  EXPECT_TRUE(Play().IsFinished());
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Number(n).IsEnabled());
  TapPlay();
  world.Step();
  EXPECT_TRUE(Song().isPlaying()) << "after the end the play button does nothing";
}

TEST_F(A_5_1_1Choir, ThePlayAndNumberButtonsAreWholeAndTappableOnEveryScreen) {
  Start();
  // The number buttons take no tap before the first play, so the song has to be started before
  // they are checked for tapping.
  TapPlay();
  world.Step();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    EXPECT_EQ(WholeAndTappable(*Find(std::string(kUi) + "Play")), "");
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(WholeAndTappable(*Find(std::string(kUi) + "Numbers/Number" + std::to_string(n))), "") << n;
  }
}

}  // namespace
