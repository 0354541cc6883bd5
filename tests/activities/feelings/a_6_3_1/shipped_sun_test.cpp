// The shipped data of the sun hunt in both languages: the placeholder, the three hidden pictures of
// every square, Drusela's three reactions, the music and the sounds, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/feelings/a_6_3_1/logic/activity_6_3_1.h"
#include "activities/feelings/a_6_3_1/logic/cell.h"
#include "activities/feelings/a_6_3_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_6_3_1::Logic::Activity_6_3_1;

// One run of the test: the language to start in and the text its empty name fields should show.
struct Language {
  std::string culture;
  std::string placeholder;
};

class A_6_3_1Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<Language> {
 protected:
  A_6_3_1Shipped() : ActivityTest(a_6_3_1::kActivity, a_6_3_1::BuildScene) {}
};

TEST_P(A_6_3_1Shipped, EveryPictureAndSoundIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.Step();
  auto& activity = Activity<Activity_6_3_1>();
  EXPECT_EQ(activity.player1.Get()->input.Get()->defaultText(), GetParam().placeholder);
  EXPECT_EQ(activity.player2.Get()->input.Get()->defaultText(), GetParam().placeholder);
  // Asserted first, so the loop below cannot pass over a short or empty board.
  ASSERT_EQ(activity.Cells().size(), 25u);
  for (const auto& handle : activity.Cells()) {
    const auto* cell = handle.Get();
    SCOPED_TRACE(cell->object().name());
    for (const auto* hidden : {cell->snow.Get(), cell->cloudy.Get(), cell->sun.Get()}) {
      // Ends the test on a missing picture object, since the next line dereferences it.
      ASSERT_NE(hidden, nullptr);
      EXPECT_NE(hidden->GetComponent<engine::UITexture>()->mainTexture(), nullptr);
    }
    EXPECT_NE(cell->Source()->clip(), nullptr);
  }
  for (const auto* animation :
       {activity.coldAnimation.Get(), activity.normalAnimation.Get(), activity.sunnyAnimation.Get()}) {
    ASSERT_GE(animation->Textures().size(), 4u);
    // Frames are weak references: lock() gives null once nothing holds the texture, so this also
    // proves that the textures are still alive.
    for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr);
  }
  EXPECT_NE(activity.audioLoop.Get()->clip(), nullptr);
  // The music already plays while the names are still empty.
  EXPECT_TRUE(activity.audioLoop.Get()->isPlaying());
  EXPECT_NE(activity.animatedText.Get()->DefaultClip(), nullptr);
  EXPECT_NE(activity.player1.Get()->object().GetComponent<engine::AudioSource>()->clip(), nullptr);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The culture doubles as the test's name suffix, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, A_6_3_1Shipped,
                         ::testing::Values(Language{"es", "Nombre"}, Language{"ca", "Nom"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
