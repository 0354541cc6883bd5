// The shipped places of the insect search, in both languages: the three pictures, every insect in
// colour and as a shade, its sound, the sheep, the cover and the closing text, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/nature/a_8_2_1/interface/insect.h"
#include "activities/nature/a_8_2_1/interface/insects_panel.h"
#include "activities/nature/a_8_2_1/logic/activity_8_2_1.h"
#include "activities/nature/a_8_2_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_2_1::Logic::Activity_8_2_1;

// One run of the suite: the culture to start in and the closing text expected in it.
struct Language {
  std::string culture;
  std::string endText;
};

// GoogleTest picks this up by the argument's namespace and prints the culture in failure messages
// instead of the struct's bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class A_8_2_1Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<Language> {
 protected:
  A_8_2_1Shipped() : ActivityTest(a_8_2_1::kActivity, a_8_2_1::BuildScene) {}
};

// Runs once for each language and taps nothing: it looks only at what was loaded and wired up by
// the start of the game.
TEST_P(A_8_2_1Shipped, EveryPlaceInsectSoundAndPictureIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.2f);
  auto& activity = Activity<Activity_8_2_1>();
  EXPECT_EQ(activity.Text(Activity_8_2_1::kTextKey), GetParam().endText);
  EXPECT_NE(activity.successClip, nullptr);
  EXPECT_NE(activity.applauseClip, nullptr);
  // Fatal on a mismatch, since the loop over the places would pass without checking anything if
  // the list were empty.
  ASSERT_EQ(activity.insectsPanels.size(), 3u);
  for (const auto& panel : activity.insectsPanels) {
    // The object's path goes into the message, so a missing sound is traced to its insect without
    // a debugger.
    for (const auto& insect : panel->Insects()) {
      EXPECT_NE(insect->object().GetComponent<engine::AudioSource>()->clip(), nullptr)
          << insect->object().Path();
    }
  }
  auto* root = world->Find("Activity_8_2_1");
  // Searches the whole tree under the root instead of naming objects, so pictures of the later
  // places, and any added to the scene, are checked too.
  for (auto* s : root->GetComponentsInChildren<engine::UISprite>(true))
    EXPECT_TRUE(s->frame().has_value()) << s->object().Path();
  for (auto* t : root->GetComponentsInChildren<engine::UITexture>(true))
    EXPECT_NE(t->mainTexture(), nullptr) << t->object().Path();
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The generator names each run after its culture, giving test names that end in es or ca.
INSTANTIATE_TEST_SUITE_P(Languages, A_8_2_1Shipped,
                         ::testing::Values(Language{"es", "¡Los has encontrado todos!"},
                                           Language{"ca", "Els has trobat tots!"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
