// Egg box patterns: the ten models' places, and the draws of a turn, never repeating a model in a cycle
// nor giving a box the model to match or one another box holds, and ending with none when the models
// run out.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "activities/puzzles/a_4_3_1/logic/egg_models.h"
#include "engine/random/random.h"

namespace {

using a_4_3_1::Logic::DrawDistractor;
using a_4_3_1::Logic::DrawTarget;
using a_4_3_1::Logic::GetEggList;

TEST(A_4_3_1EggModels, TenDistinctPatternsOfSixPlacesAndNoneOutsideThem) {
  EXPECT_EQ(GetEggList(1), (std::vector<int>{2, 5}));
  EXPECT_EQ(GetEggList(4), (std::vector<int>{0, 1, 2, 4, 5}));
  EXPECT_EQ(GetEggList(10), (std::vector<int>{0, 1, 2, 3}));
  std::set<std::vector<int>> seen;
  for (int model = 1; model <= 10; ++model) {
    const std::vector<int> places = GetEggList(model);
    EXPECT_FALSE(places.empty()) << model;
    for (const int place : places) {
      EXPECT_GE(place, 0);
      EXPECT_LT(place, 6);
    }
    // Two models alike would make a distractor that matches.
    EXPECT_TRUE(seen.insert(places).second) << "model " << model << " repeats another";
  }
  for (const int outside : {0, -1, 11}) EXPECT_TRUE(GetEggList(outside).empty()) << outside;
}

TEST(A_4_3_1EggModels, ACycleShowsEveryModelOnceAndThenDrawsNone) {
  engine::random::Seed(4);
  std::vector<int> used;
  for (int turn = 0; turn < 10; ++turn) {
    const std::optional<int> target = DrawTarget(10, used);
    ASSERT_TRUE(target);
    EXPECT_EQ(std::count(used.begin(), used.end(), *target), 0);
    used.push_back(*target);
  }
  EXPECT_EQ(DrawTarget(10, used), std::nullopt);
  EXPECT_EQ(DrawTarget(0, {}), std::nullopt);
}

TEST(A_4_3_1EggModels, DistractorsAvoidTheTargetAndEveryHeldModelAndRunOutWithNone) {
  engine::random::Seed(9);
  std::set<int> drawn;
  for (int draw = 0; draw < 300; ++draw) {
    const std::optional<int> model = DrawDistractor(10, 3, {3, 7, 8});
    ASSERT_TRUE(model);
    EXPECT_NE(*model, 3);
    EXPECT_NE(*model, 7);
    EXPECT_NE(*model, 8);
    drawn.insert(*model);
  }
  EXPECT_EQ(drawn.size(), 7u) << "every free model comes up";
  // Three models for three boxes: the target and the two held leave nothing.
  EXPECT_EQ(DrawDistractor(3, 1, {2, 3}), std::nullopt);
  EXPECT_EQ(DrawDistractor(1, 1, {}), std::nullopt);
}

}  // namespace
