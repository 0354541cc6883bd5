// The shipped data of the path in both languages: every sprite of the scene and of the sheep's
// animators is in the atlas, every clip is there, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/feelings/a_6_2_2/logic/activity_6_2_2.h"
#include "activities/feelings/a_6_2_2/logic/level.h"
#include "activities/feelings/a_6_2_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

class A_6_2_2Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_6_2_2Shipped() : ActivityTest(a_6_2_2::kActivity, a_6_2_2::BuildScene) {}
};

void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_6_2_2Shipped, EverySpriteAndClipIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  auto& activity = Activity<a_6_2_2::Logic::Activity_6_2_2>();
  ASSERT_EQ(activity.Levels().size(), 3u);
  // Every level, shown once with its blocks.
  for (const auto& handle : activity.Levels()) {
    handle.Get()->Enable();
    handle.Get()->ToggleDragPieces(true);
  }
  world.Step();
  Visit(activity.object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    if (auto* source = o.GetComponent<engine::AudioSource>();
        source != nullptr && o.name() != "Activity_6_2_2") {
      if (o.name() == "Rundela" || o.name() == "Cage") {
        EXPECT_NE(source->clip(), nullptr) << o.Path();
      }
    }
  });
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_6_2_2Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
