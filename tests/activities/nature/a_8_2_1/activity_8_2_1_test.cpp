// Hidden insects, played through its scene: the flips and the move drawn at each showing, a found
// insect taking no second tap, the hint until the first find, the fade between places with the finished
// one hidden at once, and the end after the last place without a fade.

#include "activities/nature/a_8_2_1/logic/activity_8_2_1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/nature/a_8_2_1/interface/insect.h"
#include "activities/nature/a_8_2_1/interface/insects_panel.h"
#include "activities/nature/a_8_2_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_2_1::Interface::Insect;
using a_8_2_1::Interface::InsectsPanel;
using a_8_2_1::Logic::Activity_8_2_1;

// Ends with a slash and is a std::string, so object paths can be added to it directly.
const std::string kRoot = "Activity_8_2_1/UI/";

class A_8_2_1Insects : public activity_test::ActivityTest {
 protected:
  A_8_2_1Insects() : ActivityTest(a_8_2_1::kActivity, a_8_2_1::BuildScene) {}

  // The seed comes before the scene, so the flips and moves drawn at the first showing are
  // repeatable.
  void Start() {
    engine::random::Seed(4);
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }
  Activity_8_2_1& activity() { return Activity<Activity_8_2_1>(); }
  // Panels and insects both count from 1 in the object names.
  std::string InsectPath(int panel, int i) {
    return kRoot + "Panels/Panel" + std::to_string(panel) + "/Insect" + std::to_string(i);
  }
  Insect& InsectAt(int panel, int i) { return *Find(InsectPath(panel, i))->GetComponent<Insect>(); }
  // Taps every insect of a place once. The place has to be on show, and the last tap is the one
  // that finishes it.
  void FindAll(int panel) {
    for (int i = 1; i <= Activity_8_2_1::totalInsects; ++i) Tap(InsectPath(panel, i));
  }
  float FadeAlpha() { return activity().fadeTexture->alpha(); }
  float PanelAlpha(int panel) {
    return InsectAt(panel, 1).MyWidget()->alpha();  // set with the panel's own by Show
  }
  engine::AudioSource& Source() {
    return *world->Find("Activity_8_2_1")->GetComponent<engine::AudioSource>();
  }
};

TEST_F(A_8_2_1Insects, EachShowingDrawsAHorizontalFlipThenAVerticalOneThatReplacesItThenTheMove) {
  Start();
  // The butterfly of the garden may flip both ways and move.
  Insect& insect = InsectAt(1, 3);
  // The checks below expect all three draws to take effect, so an insect lacking one of these
  // permissions would not fit them.
  ASSERT_TRUE(insect.canFlipHorizontally && insect.canFlipVertically && insect.canMove);
  const engine::Vec3 first = insect.FirstPlace();
  std::vector<engine::UIFlip> seen;
  for (unsigned seed = 1; seed <= 16; ++seed) {
    // The same seed is used twice. The test first makes the three draws itself to learn the
    // outcome, then reseeds so ResetInsect meets the same sequence. This fixes the order as
    // horizontal, vertical, move: an added, dropped or swapped draw in ResetInsect would break the
    // match.
    engine::random::Seed(seed);
    const bool horizontal = engine::random::Range(0, 2) == 1;
    const bool vertical = engine::random::Range(0, 2) == 1;
    const bool moves = engine::random::Range(0, 2) == 1;
    engine::random::Seed(seed);
    insect.ResetInsect();
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The vertical draw is looked at first because it replaces the horizontal one: when both come
    // up, the result is Vertically and not a flip both ways.
    const engine::UIFlip wanted = vertical     ? engine::UIFlip::Vertically
                                  : horizontal ? engine::UIFlip::Horizontally
                                               : engine::UIFlip::Nothing;
    EXPECT_EQ(insect.Flip(), wanted);
    EXPECT_EQ(insect.shadeSprite->flip, wanted);
    seen.push_back(wanted);
    const engine::Vec3 at = insect.transform().localPosition();
    if (moves) {
      // Its left and bottom edges at the offsets from the picture's.
      EXPECT_FLOAT_EQ(at.x - 60 + insect.area.x / 2, static_cast<float>(insect.movePositionX));
      EXPECT_FLOAT_EQ(at.y - 60 + insect.area.y / 2, static_cast<float>(insect.movePositionY));
    } else {
      // An earlier seed may have moved the insect, so this also checks that a showing without a
      // move puts it back.
      EXPECT_EQ(at, first);
    }
    EXPECT_EQ(insect.shadeSprite->alpha(), 1.f);
    EXPECT_EQ(insect.colourSprite->alpha(), 0.f);
    EXPECT_TRUE(insect.TakesTaps());
  }
  // Makes sure that the sixteen seeds really produced both flips, as the loop would pass without
  // ever meeting one of them.
  EXPECT_NE(std::ranges::count(seen, engine::UIFlip::Vertically), 0);
  EXPECT_NE(std::ranges::count(seen, engine::UIFlip::Horizontally), 0);
}

TEST_F(A_8_2_1Insects, AFoundInsectTurnsToColourAndTakesNoSecondTapAndTheHintGoesAtTheFirst) {
  Start();
  auto& hint = activity().tutorialItem->object();
  EXPECT_TRUE(hint.activeSelf());
  Insect& bee = InsectAt(1, 2);
  Tap(InsectPath(1, 2));
  EXPECT_FALSE(hint.activeSelf());
  EXPECT_TRUE(bee.object().GetComponent<engine::AudioSource>()->isPlaying());
  // Runs past the change from shade to colour, so the alphas are read at their end values.
  world.RunFor(0.55f);
  EXPECT_FLOAT_EQ(bee.colourSprite->alpha(), 1.f);
  EXPECT_FLOAT_EQ(bee.shadeSprite->alpha(), 0.f);
  EXPECT_FALSE(bee.TakesTaps());
  // The sound is stopped by hand so that, after the second tap, a playing source could only mean
  // that the insect had been found again.
  bee.object().GetComponent<engine::AudioSource>()->Stop();
  Tap(InsectPath(1, 2));
  EXPECT_EQ(activity().CurrentInsects(), 1);
  EXPECT_FALSE(bee.object().GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(A_8_2_1Insects, EightFoundCheerThenTheCoverFadesInTheFinishedPlaceGoesAtOnceAndTheNextShows) {
  Start();
  FindAll(1);
  EXPECT_TRUE(activity().sheepController->IsPlaying(0));
  EXPECT_EQ(Source().clip(), activity().successClip);
  // The last find does not switch the place yet; that waits for the fade.
  EXPECT_EQ(activity().CurrentPanel(), 1);
  // The clock from the last find: at 0.9 s nothing has changed, at 1.1 s the cover is coming in,
  // at 2.1 s the next place shows and at 3.1 s the cover is gone.
  world.RunFor(0.9f);
  EXPECT_EQ(PanelAlpha(1), 1.f);
  EXPECT_EQ(FadeAlpha(), 0.f);
  world.RunFor(0.2f);
  // The fade has begun: the garden is gone at once, the meadow not yet there.
  EXPECT_EQ(PanelAlpha(1), 0.f);
  EXPECT_GT(FadeAlpha(), 0.f);
  EXPECT_LT(FadeAlpha(), 0.5f);
  EXPECT_EQ(PanelAlpha(2), 0.f);
  world.RunFor(1.f);
  EXPECT_EQ(PanelAlpha(2), 1.f);
  EXPECT_TRUE(InsectAt(2, 1).TakesTaps());
  world.RunFor(1.f);
  EXPECT_EQ(FadeAlpha(), 0.f);
  // Finds are counted per place, so the next one starts from zero.
  EXPECT_EQ(activity().CurrentInsects(), 0);
}

TEST_F(A_8_2_1Insects, TheLastPlaceEndsTwoSecondsLaterWithHalfVolumeApplauseAndNoFade) {
  Start();
  for (int panel = 1; panel <= 2; ++panel) {
    FindAll(panel);
    // As long as the steps of the previous test together: the cover has cleared and the next place
    // takes taps.
    world.RunFor(3.1f);
  }
  FindAll(3);
  // Brackets the two seconds between the last find and the end: nothing at 1.9 s, completed at 2.1
  // s.
  world.RunFor(1.9f);
  EXPECT_FALSE(activity().Completed());
  EXPECT_EQ(FadeAlpha(), 0.f);
  world.RunFor(0.2f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Source().clip(), activity().applauseClip);
  EXPECT_FLOAT_EQ(Source().volume(), 0.5f);
  // One more second would show a fade that had started late; the last place stays visible instead.
  world.RunFor(1.f);
  EXPECT_EQ(FadeAlpha(), 0.f);
  EXPECT_EQ(PanelAlpha(3), 1.f);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
