// The shipped slice puzzle in both languages: every picture of its list reaches its button, and the
// scene finds every picture and clip it asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/puzzles/a_4_2_3/logic/activity_4_2_3.h"
#include "activities/puzzles/a_4_2_3/scene.h"
#include "framework/interface/slice_puzzle/ui_picture_button.h"
#include "tests/activities/activity_fixture.h"

namespace {

class ShippedPuzzleTest : public activity_test::ActivityTest,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedPuzzleTest() : ActivityTest(a_4_2_3::kActivity, a_4_2_3::BuildScene) {}
};

TEST_P(ShippedPuzzleTest, EveryPictureReachesItsButton) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.RunFor(1);
  const auto& activity = Activity<a_4_2_3::Logic::Activity_4_2_3>();
  ASSERT_EQ(activity.puzzlesData.puzzles.size(), 8u);
  for (const auto& handle : activity.pictureButtons) {
    const auto* button = handle.Get();
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(button->Id());
    ASSERT_TRUE(button->Data().has_value());
    EXPECT_NE(button->Data()->texture.lock(), nullptr);
    EXPECT_FLOAT_EQ(button->root.Get()->alpha(), 1.f);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedPuzzleTest, ::testing::Values("es", "ca"));

}  // namespace
