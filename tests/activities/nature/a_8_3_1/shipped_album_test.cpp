// The shipped album in both languages: twelve photos reach their thumbnails and the first the frame,
// with the rim of the glass and nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/nature/a_8_3_1/logic/activity_8_3_1.h"
#include "activities/nature/a_8_3_1/logic/photo_gallery.h"
#include "activities/nature/a_8_3_1/scene.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

// The parameter is the culture, passed straight to StartAlone.
class A_8_3_1Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_8_3_1Shipped() : ActivityTest(a_8_3_1::kActivity, a_8_3_1::BuildScene) {}
};

TEST_P(A_8_3_1Shipped, EveryPhotoAndTheRimAreThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.2f);
  auto& activity = Activity<a_8_3_1::Logic::Activity_8_3_1>();
  // The config has to ask for twelve photos, and the strip has to hold as many thumbnails.
  EXPECT_EQ(activity.Var("photoCount").AsInt(), 12);
  // This loop would also pass with no thumbnails at all; the count checked after it rules that
  // out.
  for (auto* item : activity.gallery->GetUsedItems())
    EXPECT_NE(item->Texture(), nullptr) << item->object().name();
  EXPECT_EQ(activity.gallery->UsedItemCount(), 12);
  // Covers the sprites of the whole scene, the rim of the glass among them, and names a failing
  // one by its path.
  for (auto* s : world->Find("Activity_8_3_1")->GetComponentsInChildren<engine::UISprite>(true))
    EXPECT_TRUE(s->frame().has_value()) << s->object().Path();
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// No name function is given, so the tests are numbered: /0 is es and /1 is ca.
INSTANTIATE_TEST_SUITE_P(Languages, A_8_3_1Shipped, ::testing::Values("es", "ca"));

}  // namespace
