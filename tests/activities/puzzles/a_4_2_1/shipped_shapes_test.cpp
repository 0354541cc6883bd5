// The shipped shape outlines in both languages: every level of config.xml has its places in the scene
// and a creator for each shape it offers, with nothing missing or logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/puzzles/a_4_2_1/logic/activity_4_2_1.h"
#include "activities/puzzles/a_4_2_1/scene.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_4_2_1::Logic::Activity_4_2_1;

class ShippedShapesTest : public activity_test::ActivityTest,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedShapesTest() : ActivityTest(a_4_2_1::kActivity, a_4_2_1::BuildScene) {}
};

TEST_P(ShippedShapesTest, EveryLevelCanBeFilled) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.RunFor(0.5f);
  auto& game = Activity<Activity_4_2_1>();
  ASSERT_EQ(game.LevelCount(), 4);
  for (int level = 0; level < game.LevelCount(); ++level) {
    SCOPED_TRACE(level + 1);
    // Every place has a creator of its form in its colour.
    for (const auto& handle : game.levels[static_cast<std::size_t>(level)].Drops()) {
      const a_4_2_1::Logic::Piece* place = handle.Get()->GetPiece();
      bool offered = false;
      for (const auto& creator : game.Creators())
        offered = offered || creator.Get()->GetPiece()->Compare(*place);
      EXPECT_TRUE(offered) << handle.Get()->object().name();
    }
    Tap("Activity_4_2_1/UI/ButtonNext");
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedShapesTest, ::testing::Values("es", "ca"));

}  // namespace
