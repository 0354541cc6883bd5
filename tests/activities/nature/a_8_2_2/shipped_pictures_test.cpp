// The shipped pictures of finding the listed objects, in both languages: every sprite the four lists
// name in the atlas, the closing text in the language and the sounds, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/nature/a_8_2_2/logic/activity_8_2_2.h"
#include "activities/nature/a_8_2_2/scene.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_2_2::Logic::Activity_8_2_2;

struct Language {
  std::string culture;
  std::string endText;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class ShippedFarmListsTest : public activity_test::ActivityTest,
                             public ::testing::WithParamInterface<Language> {
 protected:
  ShippedFarmListsTest() : ActivityTest(a_8_2_2::kActivity, a_8_2_2::BuildScene) {}
};

TEST_P(ShippedFarmListsTest, EveryListedPictureAndSoundIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  auto& activity = Activity<Activity_8_2_2>();
  EXPECT_EQ(activity.Text("ui_completed"), GetParam().endText);
  for (const auto& clip :
       {activity.cameraSound, activity.ok, activity.endOfRound, activity.wrong, activity.applause})
    EXPECT_NE(clip, nullptr);
  // Every picture number of the lists, shown once on the first picture of the upper row.
  auto& sprite = *activity.upScreenElements.front()->sprite;
  for (const auto* list : {&activity.badUp, &activity.badDown}) {
    for (const int n : *list) {
      sprite.SetSpriteName("bad/" + std::to_string(n));
      EXPECT_TRUE(sprite.frame().has_value()) << n;
    }
  }
  for (const auto* list : {&activity.goodUp, &activity.goodDown}) {
    for (const int n : *list) {
      sprite.SetSpriteName("good/" + std::to_string(n));
      EXPECT_TRUE(sprite.frame().has_value()) << n;
    }
  }
  world.RunFor(2.2f);
  for (auto* s : world->Find("Activity_8_2_2")->GetComponentsInChildren<engine::UISprite>(true)) {
    EXPECT_TRUE(s->frame().has_value()) << s->spriteName();
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedFarmListsTest,
                         ::testing::Values(Language{"es", "¡Lo has encontrado todo!"},
                                           Language{"ca", "Ho has trobat tot!"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
