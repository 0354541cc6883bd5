// The shipped data of the domino chains in both languages: every sprite the scene and the sheep's
// animator name is in the atlas, every clip is there, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/maths/a_2_2_1/logic/activity_2_2_1.h"
#include "activities/maths/a_2_2_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

class A_2_2_1Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_2_2_1Shipped() : ActivityTest(a_2_2_1::kActivity, a_2_2_1::BuildScene) {}
};

void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_2_2_1Shipped, EverySpriteAndClipIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  int sprites = 0;
  auto check = [&] {
    Visit(Activity<a_2_2_1::Logic::Activity_2_2_1>().object(), [&](engine::Object& o) {
      if (auto* sprite = o.GetComponent<engine::UISprite>();
          sprite != nullptr && !sprite->spriteName().empty()) {
        ++sprites;
        EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
      }
      for (auto* source : o.GetComponents<engine::AudioSource>()) {
        if (o.name() != "Activity_2_2_1") {
          EXPECT_NE(source->clip(), nullptr) << o.Path();
        }
      }
    });
  };
  check();
  // The sheep's frames: walking after a touch, then happy after a right check.
  auto& sheep = *Find("Activity_2_2_1/UI/Sheep")->GetComponent<engine::Animator>();
  for (const char* state : {"Walk", "Happy", "Sad"}) {
    sheep.Play(state);
    world.RunFor(0.3f);
    check();
  }
  EXPECT_GT(sprites, 0);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_2_2_1Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
