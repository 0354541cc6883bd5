// Dance speeds, played through its scene on the fake clock: the play panel, the dial's turns and
// when the speed changes, the click that interrupts the music and the music coming back at the new
// speed with the panel still able to pause it, and the music starting over at its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/body/a_5_3_3/logic/activity_5_3_3.h"
#include "activities/body/a_5_3_3/logic/collision.h"
#include "activities/body/a_5_3_3/logic/selector.h"
#include "activities/body/a_5_3_3/scene.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "framework/interface/sheep_animation_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_5_3_3::Logic::Activity_5_3_3;

constexpr const char* kUi = "Activity_5_3_3/UI/";

class A_5_3_3Dance : public activity_test::ActivityTest {
 protected:
  A_5_3_3Dance() : ActivityTest(a_5_3_3::kActivity, a_5_3_3::BuildScene) {}

  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
  }
  Activity_5_3_3& Activity() { return ActivityTest::Activity<Activity_5_3_3>(); }
  engine::AudioSource& Source() { return *Activity().audioSource.Get(); }
  engine::Animator& Dancer() { return *Activity().anim.Get(); }
  // A clip that is set but not playing does not count, so a paused source reads as silent.
  std::string Playing() {
    const auto& clip = Source().clip();
    return Source().isPlaying() && clip != nullptr ? std::string(clip->Name()) : "";
  }
  // Both musicians must be in the state. If they disagree, this and SheepIdle are both false, so
  // one being false does not mean that the other is true.
  bool SheepPlay() {
    return Activity().sheepGuitar.Get()->IsPlaying(Activity_5_3_3::kPlaying) &&
           Activity().sheepDrums.Get()->IsPlaying(Activity_5_3_3::kPlaying);
  }
  bool SheepIdle() {
    return Activity().sheepGuitar.Get()->IsPlaying(Activity_5_3_3::kIdle) &&
           Activity().sheepDrums.Get()->IsPlaying(Activity_5_3_3::kIdle);
  }
  // The angle is compared with -60 at position 3, so it has to come back signed and not as 300.
  float Arrow() { return Find(std::string(kUi) + "Dial/Arrow")->transform().localEulerAngles().z; }
  // Looks at the dancer's state on layer 0, not at the pace: a frozen dancer is told by a speed of
  // 0.
  bool Dancing() { return Dancer().GetCurrentAnimatorStateInfo(0).IsName("Dance"); }
  void TapPanel() { Tap(std::string(kUi) + "Panel"); }
  void TapDial(int n) { Tap(std::string(kUi) + "Dial/Speed" + std::to_string(n)); }
  // The panel keeps its own playing flag, apart from the audio source, and decides by it what the
  // next tap does.
  bool PanelPlaying() { return Activity().panelCollider.Get()->IsPlaying; }
};

TEST_F(A_5_3_3Dance, ItStartsSilentWithTheMusiciansIdle) {
  Start();
  EXPECT_EQ(Playing(), "");
  EXPECT_TRUE(SheepIdle());
  EXPECT_EQ(Activity().Velocity(), 1);
  EXPECT_FALSE(Activity().Completed());
  EXPECT_FLOAT_EQ(Arrow(), 60);
}

TEST_F(A_5_3_3Dance, EachSpeedPlaysItsMusicAndDancesAtItsPace) {
  Start();
  const struct {
    int speed;
    float dancer;
  } speeds[] = {{1, 1.f}, {2, 1.2f}, {3, 1.5f}};
  for (const auto& each : speeds) {
    SCOPED_TRACE(each.speed);
    // The speed is set directly, so no dial click or arrow turn gets in the way of the music.
    Activity().SetVelocity(each.speed);
    TapPanel();
    world.Step();
    // The clip's name is the bare number of the speed.
    EXPECT_EQ(Playing(), std::to_string(each.speed));
    EXPECT_FLOAT_EQ(Dancer().speed, each.dancer);
    EXPECT_TRUE(Dancing());
    EXPECT_TRUE(SheepPlay());
    EXPECT_TRUE(Activity().Completed());
    // This pauses the music again. Without it the tap of the next round would pause the old speed
    // instead of starting the new one.
    TapPanel();
    world.Step();
  }
}

TEST_F(A_5_3_3Dance, TheSecondTapFreezesAndSilencesAndTheThirdStartsOver) {
  Start();
  TapPanel();
  world.RunFor(3);
  // Well past the start, so that a time under 0.1 after the third tap can only mean a restart, not
  // a resumed song.
  const float before = Source().time();
  EXPECT_GT(before, 2.5f);
  TapPanel();
  world.Step();
  EXPECT_EQ(Playing(), "");
  EXPECT_FLOAT_EQ(Dancer().speed, 0);
  EXPECT_TRUE(SheepIdle());
  // The source is silent both when paused and when the music has ended. Running on for a second
  // gives a mistaken restart time to show itself.
  world.RunFor(1);
  EXPECT_EQ(Playing(), "") << "a pause is no end: the music does not come back";
  TapPanel();
  world.Step();
  EXPECT_EQ(Playing(), "1");
  EXPECT_LT(Source().time(), 0.1f) << "from its beginning";
}

TEST_F(A_5_3_3Dance, TheArrowTurnsByPositionAndTheSpeedChangesWhenTheTurnEnds) {
  Start();
  // (position tapped, the arrow's angle after it): positions lie 60 degrees apart, 1 to 3 clockwise.
  const struct {
    int to;
    float angle;
  } turns[] = {{3, -60}, {2, 0}, {1, 60}, {2, 0}, {3, -60}, {1, 60}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.to);
    // Read before the tap, as the speed that must still hold at 0.4 s. By 0.6 s the new one must
    // be in place, whether the arrow moved one position or two.
    const int from = Activity().Velocity();
    TapDial(turn.to);
    world.RunFor(0.4f);
    EXPECT_EQ(Activity().Velocity(), from) << "not before the turn has ended";
    world.RunFor(0.2f);
    EXPECT_EQ(Activity().Velocity(), turn.to);
    EXPECT_NEAR(Arrow(), turn.angle, 0.01f);
  }
  // The position already chosen clicks and turns nothing.
  TapDial(1);
  world.Step();
  // The last row left the dial at 1, so this tap chooses it again: the click sounds, but the arrow
  // must still stand at 60 after the time of a full turn.
  EXPECT_EQ(Playing(), "dial");
  world.RunFor(0.6f);
  EXPECT_NEAR(Arrow(), 60, 0.01f);
  EXPECT_FALSE(Activity().Completed()) << "clicks alone play nothing";
}

TEST_F(A_5_3_3Dance, ADialTapInterruptsTheMusicWhichComesBackAtTheNewSpeedAndStillPauses) {
  Start();
  TapPanel();
  world.RunFor(2);
  TapDial(3);
  world.Step();
  EXPECT_EQ(Playing(), "dial") << "the click replaces the music";
  EXPECT_FALSE(Dancing()) << "the dancer goes idle";
  EXPECT_FLOAT_EQ(Source().pitch(), 1.1f);
  // The condition also holds in silence, so the step and the name check that follow are what prove
  // the music came back. The limit of 120 keeps a click that never ends from hanging the test.
  ASSERT_TRUE(RunUntil([&] { return Playing() != "dial"; }, 120));
  world.Step();
  // The arrow's turn ends before the click does, so the speed is already 3 when the music returns.
  EXPECT_EQ(Playing(), "3") << "the music of the speed chosen by the end of the click";
  EXPECT_FLOAT_EQ(Source().pitch(), 1.1f) << "playing the music leaves the click's pitch";
  EXPECT_TRUE(Dancing());
  EXPECT_FLOAT_EQ(Dancer().speed, 1.5f);
  // No panel tap brought this music back, so the flag must have been set along with it.
  EXPECT_TRUE(PanelPlaying()) << "the music plays, and the panel knows it";

  // So the next panel tap pauses it, rather than starting it over.
  TapPanel();
  world.Step();
  EXPECT_EQ(Playing(), "");
  EXPECT_TRUE(SheepIdle());
  EXPECT_FLOAT_EQ(Dancer().speed, 0);
}

TEST_F(A_5_3_3Dance, TheMusicStartsOverAtItsEnd) {
  Start();
  TapPanel();
  // Read after the tap, when the source holds the music just started.
  const float length = Source().clip()->Length();
  world.RunFor(length - 0.5f);
  EXPECT_GT(Source().time(), length - 1);
  // Goes half a second past the end. For a piece of 20 s the checks fall at 19.5 s and 20.5 s, so
  // a music that started over stands near 0.5, under the limit of 0.6.
  world.RunFor(1);
  EXPECT_EQ(Playing(), "1");
  EXPECT_LT(Source().time(), 0.6f);
  EXPECT_TRUE(SheepPlay());
  EXPECT_TRUE(Dancing());
}

TEST_F(A_5_3_3Dance, ThePanelAndTheDialAreWholeAndTappableOnEveryScreen) {
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    // The new shape reaches the layout with this step, so the positions are measured only after
    // it.
    world.Step();
    EXPECT_EQ(WholeAndTappable(*Find(std::string(kUi) + "Panel")), "");
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(WholeAndTappable(*Find(std::string(kUi) + "Dial/Speed" + std::to_string(n))), "") << n;
  }
}

}  // namespace
