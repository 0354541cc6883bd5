// The shipped pictures of good or bad, in both languages: fourteen, each with its texture, the pop-up
// text in the language, and every sprite the scene names found, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/creative/a_7_1_3/logic/activity_7_1_3.h"
#include "activities/creative/a_7_1_3/scene.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_1_3::Logic::Activity_7_1_3;

// One run of the test: the culture to start in and the closing text expected in it.
struct Language {
  std::string culture;
  std::string endText;
};

// GoogleTest finds this by argument lookup and prints the culture for a parameter; without it the
// struct would be dumped as raw bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class ShippedIconsTest : public activity_test::ActivityTest, public ::testing::WithParamInterface<Language> {
 protected:
  ShippedIconsTest() : ActivityTest(a_7_1_3::kActivity, a_7_1_3::BuildScene) {}
};

TEST_P(ShippedIconsTest, EveryPictureAndSpriteIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.2f);
  auto& activity = Activity<Activity_7_1_3>();
  EXPECT_EQ(activity.TotalIcons(), 14);
  // Textures are looked up by the icon's id as text, counted from 1.
  for (int n = 1; n <= 14; ++n) EXPECT_NE(activity.Texture(std::to_string(n)), nullptr) << n;
  // The text is already set after loading, so no game has to be played to read it.
  EXPECT_EQ(activity.animatedText->Text(), GetParam().endText);
  // A sprite whose name is not found has no frame, and the message names it.
  for (auto* sprite : world->Find("Activity_7_1_3")->GetComponentsInChildren<engine::UISprite>(true)) {
    EXPECT_TRUE(sprite->frame().has_value()) << sprite->spriteName();
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The last argument turns the culture into the test's suffix, as in
// EveryPictureAndSpriteIsThere/es. GoogleTest needs these suffixes to be unique and without spaces
// or dashes.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedIconsTest,
                         ::testing::Values(Language{"es", "¡Muy bien!"}, Language{"ca", "Molt bé!"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
