// The table of activity scenes against the shipped listing: each line's activity.xml names the scene,
// category, level and id the line computes, every activity.xml the shell lists names the scene its
// folder's identity computes, and the app registers a scene for exactly the table's activities.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/testing/source_folder.h"
#include "engine/testing/world.h"
#include "framework/datamodel/activity_data.h"
#include "framework/datamodel/activity_id.h"
#include "framework/logic/activity.h"

namespace {

using Common::DataModel::ActivityId;

std::vector<ActivityId> EveryActivity() {
  std::vector<ActivityId> out;
  for (int c = 1; c <= ActivityId::kCategories; ++c) {
    for (int l = 1; l <= ActivityId::kLevels; ++l) {
      for (int i = 1; i <= ActivityId::kIds; ++i) out.push_back({c, l, i});
    }
  }
  return out;
}

// The activity.xml of the shipped data folder, read as the controller reads it.
::testing::AssertionResult ReadListing(const ActivityId& activity, Common::DataModel::ActivityData& out) {
  const std::string path =
      engine::testing::SourceDataFolder() + "/" + activity.Folder() + "/xmls/activity.xml";
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "cannot read " << path;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto data = Common::Logic::Activity::LoadData(bytes);
  if (!data) return ::testing::AssertionFailure() << path << ": " << data.Error();
  out = std::move(data).Value();
  return ::testing::AssertionSuccess();
}

TEST(SceneTable, EachLineIsTheActivityItsActivityXmlNames) {
  ASSERT_FALSE(app::ActivityScenes().empty());
  for (const app::ActivityScene& line : app::ActivityScenes()) {
    SCOPED_TRACE(line.activity.Folder());
    EXPECT_TRUE(line.activity.Valid());
    EXPECT_TRUE(static_cast<bool>(line.build));
    Common::DataModel::ActivityData data;
    ASSERT_TRUE(ReadListing(line.activity, data));
    EXPECT_EQ(data.Scene(), line.activity.Scene());
    EXPECT_EQ(data.Category(), line.activity.category);
    EXPECT_EQ(data.Level(), line.activity.level);
    EXPECT_EQ(data.Id(), line.activity.id);
  }
}

TEST(SceneTable, EveryListedActivityNamesTheSceneItsIdentityComputes) {
  // The shell lists and offers all 72; the numbers run from 2 to 73 without a gap or a repeat.
  std::set<int> scenes;
  for (const ActivityId& activity : EveryActivity()) {
    SCOPED_TRACE(activity.Folder());
    Common::DataModel::ActivityData data;
    ASSERT_TRUE(ReadListing(activity, data));
    EXPECT_EQ(data.Scene(), activity.Scene());
    EXPECT_TRUE(data.Is(activity.category, activity.level, activity.id));
    scenes.insert(data.Scene());
  }
  EXPECT_EQ(scenes.size(), 72u);
  EXPECT_EQ(*scenes.begin(), 2);
  EXPECT_EQ(*scenes.rbegin(), 73);
}

TEST(SceneTable, TheAppHasASceneForExactlyTheTablesActivities) {
  engine::testing::World world;
  app::RegisterScenes(world.world());
  std::set<int> table;
  for (const app::ActivityScene& line : app::ActivityScenes()) {
    EXPECT_TRUE(table.insert(line.activity.Scene()).second)
        << line.activity.Folder() << " is in the table twice";
  }
  for (const ActivityId& activity : EveryActivity()) {
    EXPECT_EQ(world->HasScene(activity.Scene()), table.count(activity.Scene()) == 1) << activity.Folder();
  }
  EXPECT_TRUE(world->HasScene(0));
  EXPECT_TRUE(world->HasScene(1));
}

}  // namespace
