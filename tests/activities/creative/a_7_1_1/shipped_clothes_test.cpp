// The shipped clothes of the dressing game, in both languages: twenty-four, each a sprite of the
// activity's atlas, the curtain's clip, every sprite the scene names found, and nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/creative/a_7_1_1/logic/activity_7_1_1.h"
#include "activities/creative/a_7_1_1/logic/cloths.h"
#include "activities/creative/a_7_1_1/logic/sheep_cloth.h"
#include "activities/creative/a_7_1_1/scene.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_1_1::Logic::Activity_7_1_1;

struct Language {
  std::string culture;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class ShippedClothesTest : public activity_test::ActivityTest,
                           public ::testing::WithParamInterface<Language> {
 protected:
  ShippedClothesTest() : ActivityTest(a_7_1_1::kActivity, a_7_1_1::BuildScene) {}
};

TEST_P(ShippedClothesTest, EveryPictureAndSpriteIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.2f);
  auto& activity = Activity<Activity_7_1_1>();
  EXPECT_EQ(activity.ClothesData().Clothes().size(), 24u);
  EXPECT_NE(activity.Audio("1"), nullptr);

  // Every piece of every row, turned into view, finds its sprite.
  for (const auto& handle : activity.allCloths) {
    a_7_1_1::Logic::Cloths& row = *handle;
    for (int first = row.minCloth; first <= row.maxCloth; ++first) {
      row.Fill(first);
      for (const auto& slot : row.sheepCloths) EXPECT_TRUE(slot->sprite->frame().has_value()) << slot->Id();
    }
  }
  for (auto* sprite : world->Find("Activity_7_1_1")->GetComponentsInChildren<engine::UISprite>(true)) {
    EXPECT_TRUE(sprite->frame().has_value()) << sprite->spriteName();
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedClothesTest, ::testing::Values(Language{"es"}, Language{"ca"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
