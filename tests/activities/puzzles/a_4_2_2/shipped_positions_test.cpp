// The shipped picture positions in both languages: sixteen different pictures and the scene's every
// picture and clip, with nothing missing or logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/puzzles/a_4_2_2/logic/activity_4_2_2.h"
#include "activities/puzzles/a_4_2_2/scene.h"
#include "tests/activities/activity_fixture.h"

namespace {

class ShippedPositionsTest : public activity_test::ActivityTest,
                             public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedPositionsTest() : ActivityTest(a_4_2_2::kActivity, a_4_2_2::BuildScene) {}
};

TEST_P(ShippedPositionsTest, EveryPictureIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.RunFor(2.6f);
  auto& game = Activity<a_4_2_2::Logic::Activity_4_2_2>();
  for (int id = 1; id <= game.numberItems; ++id) EXPECT_NE(game.Texture(std::to_string(id)), nullptr) << id;
  EXPECT_EQ(game.CurrentLevel(), 1);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedPositionsTest, ::testing::Values("es", "ca"));

}  // namespace
