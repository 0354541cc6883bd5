// The shipped sets of related pictures, in both languages: six, each a main picture and fifteen in its
// windows, every texture there, the pop-up text in the language, every sprite found, nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/nature/a_8_3_3/logic/activity_8_3_3.h"
#include "activities/nature/a_8_3_3/scene.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_3_3::Logic::Activity_8_3_3;

struct Language {
  std::string culture;
  std::string endText;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class ShippedGroupsTest : public activity_test::ActivityTest, public ::testing::WithParamInterface<Language> {
 protected:
  ShippedGroupsTest() : ActivityTest(a_8_3_3::kActivity, a_8_3_3::BuildScene) {}
};

TEST_P(ShippedGroupsTest, EveryPictureAndSpriteIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.2f);
  auto& activity = Activity<Activity_8_3_3>();
  EXPECT_EQ(activity.GameLength(), 5);
  for (int n = 1; n <= 96; ++n) EXPECT_NE(activity.Texture(std::to_string(n)), nullptr) << n;
  EXPECT_EQ(activity.animatedText->Text(), GetParam().endText);
  for (auto* sprite : world->Find("Activity_8_3_3")->GetComponentsInChildren<engine::UISprite>(true)) {
    EXPECT_TRUE(sprite->frame().has_value()) << sprite->spriteName();
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedGroupsTest,
                         ::testing::Values(Language{"es", "¡Muy bien!"}, Language{"ca", "Molt bé!"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
