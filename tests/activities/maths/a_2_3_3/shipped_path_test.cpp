// The shipped grid of the animal cycle in both languages: every sprite and clip the scene names is
// there, nothing is logged, and the grid holds a right path from the start to the end.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "activities/maths/a_2_3_3/logic/activity_2_3_3.h"
#include "activities/maths/a_2_3_3/logic/item.h"
#include "activities/maths/a_2_3_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_2_3_3::Logic::Item;

class A_2_3_3Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_2_3_3Shipped() : ActivityTest(a_2_3_3::kActivity, a_2_3_3::BuildScene) {}
};

// Depth first, the object before its children, so one call on the activity's object reaches its
// whole subtree.
void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_2_3_3Shipped, EveryPictureAndClipIsThereAndARightPathExists) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.RunFor(0.2f);
  auto& activity = Activity<a_2_3_3::Logic::Activity_2_3_3>();
  int sprites = 0;
  Visit(activity.object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      ++sprites;
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    for (auto* source : o.GetComponents<engine::AudioSource>()) {
      // The activity's own object is exempt, so a source there may have no clip; one on any other
      // object must have its clip.
      if (o.name() != "Activity_2_3_3") {
        EXPECT_NE(source->clip(), nullptr) << o.Path();
      }
    }
  });
  // Without this, a walk that met no named sprite would pass with nothing checked.
  EXPECT_GT(sprites, 0);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();

  // A walk over the grid from the start, each step to a side neighbour with the next animal.
  const int rows = activity.RowCount();
  const int cols = activity.ColCount();
  auto cell = [&](int r, int c) -> const Item* {
    // Cells are named from 1, row first: r = 0 and c = 1 look up 1x2.
    engine::Object* o = Find("Activity_2_3_3/UI/Grid/" + std::to_string(r + 1) + "x" + std::to_string(c + 1));
    return o != nullptr ? o->GetComponent<Item>() : nullptr;
  };
  std::set<std::pair<int, int>> seen;
  // Depth-first search with backtracking: seen holds the cells of the path being tried, so that
  // path uses no cell twice, and a cell that leads nowhere is taken out again because another
  // route may still pass through it. It is a std::function because the lambda has to call itself
  // by name.
  std::function<bool(int, int)> reaches = [&](int r, int c) {
    const Item* here = cell(r, c);
    if (here == nullptr) return false;
    // The end cell's animal was already matched by the call that stepped onto it, so arriving is
    // enough.
    if (here->Data().stage == a_2_3_3::DataModel::ColData::Stage::End) return true;
    seen.insert({r, c});
    const int next = a_2_3_3::Logic::NextAnimal(here->Data().type);
    for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nr = r + dr, nc = c + dc;
      if (nr < 0 || nc < 0 || nr >= rows || nc >= cols || seen.contains({nr, nc})) continue;
      const Item* there = cell(nr, nc);
      if (there != nullptr && there->Data().type == next && reaches(nr, nc)) return true;
    }
    seen.erase({r, c});
    return false;
  };
  // The walk begins at cell 1x1 without looking at its stage, so the start has to be there.
  EXPECT_TRUE(reaches(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Languages, A_2_3_3Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
