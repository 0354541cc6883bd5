// Path tiles: the level data's type numbers and turn names, and the walk along the tiles' links, with
// a closed ring left behind by a turned tile, both endings reached from one start, and the way back
// the spiders crawl.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activities/puzzles/a_4_3_3/datamodel/levels_data.h"
#include "activities/puzzles/a_4_3_3/logic/path_walk.h"
#include "engine/xml/serializer.h"

namespace {

using a_4_3_3::DataModel::ElementData;
using a_4_3_3::DataModel::LevelData;
using a_4_3_3::DataModel::LevelsData;
using a_4_3_3::Logic::FollowPath;
using a_4_3_3::Logic::PathBackToStart;
using a_4_3_3::Logic::PathTile;
using Type = ElementData::ElementType;
using Links = std::vector<std::optional<int>>;

TEST(A_4_3_3LevelsData, ReadsTypeNumbersFromMinusOneAndTurnsByName) {
  const auto read = engine::xml::ReadFirst<LevelsData>(
      "<config><data><levels><level id=\"1\" sheep_direction=\"right\"><items>"
      "<item type=\"1\" rotation=\"Left\" /><item type=\"-1\" rotation=\"Up\" />"
      "<item type=\"4\" rotation=\"Down\" /></items></level></levels></data></config>",
      "data");
  ASSERT_TRUE(read) << read.Error();
  ASSERT_EQ(read->Levels.size(), 1u);
  const LevelData& level = read->Levels[0];
  EXPECT_EQ(level.SheepDirection, LevelData::Direction::Right);
  ASSERT_EQ(level.Items.size(), 3u);
  EXPECT_EQ(level.Items[0].Type, Type::Rect);
  EXPECT_EQ(level.Items[0].RotationMode, ElementData::RotationType::Left);
  EXPECT_EQ(level.Items[1].Type, Type::Start);
  EXPECT_EQ(level.Items[2].Type, Type::Spiders);
  EXPECT_EQ(level.Items[2].RotationMode, ElementData::RotationType::Down);
}

// Tile 0 is the start; the others by the case.
struct Walk {
  const char* name;
  std::vector<PathTile> tiles;
  int first;  // the tile the start end is linked to
  std::optional<int> reached;
};

class A_4_3_3FollowPath : public ::testing::TestWithParam<Walk> {};

TEST_P(A_4_3_3FollowPath, EndsAtTheDiamondsOrSpidersOrWithNothing) {
  EXPECT_EQ(FollowPath(GetParam().tiles, 0, GetParam().first), GetParam().reached);
}

const PathTile kStart{Type::Start, Links{1, 5}};

INSTANTIATE_TEST_SUITE_P(
    Cases, A_4_3_3FollowPath,
    ::testing::Values(
        Walk{"StraightToTheDiamonds",
             {kStart, {Type::Rect, Links{0, 2}}, {Type::Curve, Links{1, 3}}, {Type::Diamonds, Links{2}}},
             1,
             3},
        Walk{"ToTheSpiders", {kStart, {Type::Rect, Links{0, 2}}, {Type::Spiders, Links{1}}}, 1, 2},
        Walk{"AnEndLinkedToNothing", {kStart, {Type::Rect, Links{0, std::nullopt}}}, 1, std::nullopt},
        Walk{"BackToTheStart",
             {kStart, {Type::Curve, Links{0, 2}}, {Type::Curve, Links{1, 0}}},
             1,
             std::nullopt},
        // Tile 1 was linked to the start before it turned; its ends now close a ring of four curves.
        Walk{"AClosedRingEndsWithNothing",
             {kStart,
              {Type::Curve, Links{2, 4}},
              {Type::Curve, Links{1, 3}},
              {Type::Curve, Links{2, 4}},
              {Type::Curve, Links{3, 1}}},
             1,
             std::nullopt}),
    [](const ::testing::TestParamInfo<Walk>& param) { return std::string(param.param.name); });

TEST(A_4_3_3FollowPath, EachStartEndIsFollowedOnItsOwnSoOneTurnCanReachBothEndings) {
  // Start end A leads through 1 to the diamonds (2); end B through 3 to the spiders (4).
  const std::vector<PathTile> tiles = {{Type::Start, Links{1, 3}},
                                       {Type::Rect, Links{0, 2}},
                                       {Type::Diamonds, Links{1}},
                                       {Type::Curve, Links{0, 4}},
                                       {Type::Spiders, Links{3}}};
  EXPECT_EQ(FollowPath(tiles, 0, 1), 2);
  EXPECT_EQ(FollowPath(tiles, 0, 3), 4);
}

TEST(A_4_3_3PathBackToStart, ListsTheTilesFromTheSpidersToTheStartAndNothingForARing) {
  const std::vector<PathTile> tiles = {{Type::Start, Links{1}},
                                       {Type::Rect, Links{0, 2}},
                                       {Type::Curve, Links{1, 3}},
                                       {Type::Spiders, Links{2}}};
  EXPECT_EQ(PathBackToStart(tiles, 0, 3), (std::vector<int>{3, 2, 1}));
  const std::vector<PathTile> ring = {{Type::Start, Links{}},
                                      {Type::Curve, Links{2, 3}},
                                      {Type::Curve, Links{1, 3}},
                                      {Type::Spiders, Links{2, 1}}};
  EXPECT_TRUE(PathBackToStart(ring, 0, 3).empty());
}

}  // namespace
