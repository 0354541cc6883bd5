// The shipped data of the dance in both languages: every sprite of the scene and of the sheep's
// animators is in the atlas, every clip is there, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/feelings/a_6_1_3/interface/sheep.h"
#include "activities/feelings/a_6_1_3/logic/activity_6_1_3.h"
#include "activities/feelings/a_6_1_3/scene.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

class A_6_1_3Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_6_1_3Shipped() : ActivityTest(a_6_1_3::kActivity, a_6_1_3::BuildScene) {}
};

void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_6_1_3Shipped, EverySpriteAndClipIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  auto& activity = Activity<a_6_1_3::Logic::Activity_6_1_3>();
  EXPECT_NE(activity.songClip, nullptr);
  EXPECT_NE(activity.applauseClip, nullptr);
  // Each state of every sheep shows a frame of the atlas.
  for (const char* state : {"Dance", "Whistle", "Walk", "Idle"}) {
    for (const auto& handle : activity.sheeps) {
      auto* sheep = handle.Get();
      sheep->object().GetComponent<engine::Animator>()->SetTrigger(state);
      EXPECT_NE(sheep->whistleClip, nullptr);
      EXPECT_NE(sheep->walkClip, nullptr);
    }
    world.Step();
    world.Step();
    Visit(activity.object(), [&](engine::Object& o) {
      if (auto* sprite = o.GetComponent<engine::UISprite>();
          sprite != nullptr && !sprite->spriteName().empty()) {
        EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
      }
    });
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_6_1_3Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
