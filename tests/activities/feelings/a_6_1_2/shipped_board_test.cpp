// The shipped data of the picture board in both languages: the placeholder, ten pictures each with
// its moving frames, the squares' sounds, the music and the congratulation, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/feelings/a_6_1_2/interface/ui_cell.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable_creator.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_droppable.h"
#include "activities/feelings/a_6_1_2/logic/activity_6_1_2.h"
#include "activities/feelings/a_6_1_2/logic/droppables_pooleable.h"
#include "activities/feelings/a_6_1_2/scene.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_6_1_2::Logic::Activity_6_1_2;

// Loads the shipped board once per language and checks that its data is complete: the name
// placeholder, the pictures with their frames, the sounds and the music. Language pairs a culture
// with the placeholder expected in it; the culture goes to StartAlone and the placeholder is
// compared with both name fields. The log is read last, so a problem reported while loading fails
// the test too.
struct Language {
  std::string culture;
  std::string placeholder;
};

class ShippedPictureBoardTest : public activity_test::ActivityTest,
                                public ::testing::WithParamInterface<Language> {
 protected:
  ShippedPictureBoardTest() : ActivityTest(a_6_1_2::kActivity, a_6_1_2::BuildScene) {}
};

TEST_P(ShippedPictureBoardTest, EveryPictureMovesAndEverySoundIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.Step();
  auto& activity = Activity<Activity_6_1_2>();
  EXPECT_EQ(activity.player1.Get()->input.Get()->defaultText(), GetParam().placeholder);
  EXPECT_EQ(activity.player2.Get()->input.Get()->defaultText(), GetParam().placeholder);
  // An assertion that stops the test, as a wrong number of sources would make the checks below
  // incomplete.
  ASSERT_EQ(activity.Creators().size(), 10u);
  for (const auto& handle : activity.Creators()) {
    auto* cell = handle.Get()->object().GetComponent<a_6_1_2::Interface::UICell>();
    // Adds the source's name to any failure in this pass of the loop, which otherwise would not
    // tell which picture is at fault.
    SCOPED_TRACE(handle.Get()->object().name());
    // The cell looks up its own id; the result must exist before its root is dereferenced on the
    // next line.
    ASSERT_NE(cell->GetCell(cell->Id()), nullptr);
    engine::Object* variant = cell->GetCell(cell->Id())->root.Get();
    EXPECT_TRUE(variant->activeSelf());
    EXPECT_NE(variant->GetComponent<engine::UITexture>()->mainTexture(), nullptr);
    const auto& frames = variant->GetComponent<Common::Interface::UITextureAnimation>()->Textures();
    // Checked before the loop, since an empty list would pass it unnoticed.
    ASSERT_EQ(frames.size(), 4u);
    for (const auto& frame : frames) EXPECT_NE(frame.lock(), nullptr);
  }
  // The squares come from a pool, and only the items in use are on the board: twelve of them.
  const auto squares = activity.droppables.Get()->GetUsedItems();
  ASSERT_EQ(squares.size(), 12u);
  for (const auto* square : squares) {
    EXPECT_NE(square->dropAudio.Get()->clip(), nullptr);
    EXPECT_NE(square->clearAudio.Get()->clip(), nullptr);
  }
  EXPECT_NE(activity.audioLoop.Get()->clip(), nullptr);
  EXPECT_TRUE(activity.audioLoop.Get()->isPlaying());
  // Accepts 18.5 to 21.5 s, so the music may vary a little in length, but a wrong or cut clip
  // fails.
  EXPECT_NEAR(activity.audioLoop.Get()->clip()->Length(), 20.f, 1.5f);
  EXPECT_NE(activity.animatedText.Get()->DefaultClip(), nullptr);
  EXPECT_NE(activity.player1.Get()->object().GetComponent<engine::AudioSource>()->clip(), nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The culture also becomes the suffix of the test's name, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedPictureBoardTest,
                         ::testing::Values(Language{"es", "Nombre"}, Language{"ca", "Nom"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
