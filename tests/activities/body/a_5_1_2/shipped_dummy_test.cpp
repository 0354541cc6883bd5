// The shipped data of the posable dummy in both languages: every sprite the scene names, the hidden
// side dummy's and the sheep's two pictures included, is in an atlas, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/body/a_5_1_2/logic/activity_5_1_2.h"
#include "activities/body/a_5_1_2/scene.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

class A_5_1_2Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_5_1_2Shipped() : ActivityTest(a_5_1_2::kActivity, a_5_1_2::BuildScene) {}
};

void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_5_1_2Shipped, EverySpriteIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  int sprites = 0;
  Visit(Activity<a_5_1_2::Logic::Activity_5_1_2>().object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      ++sprites;
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
  });
  EXPECT_GT(sprites, 40);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_5_1_2Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
