// The shipped data of the rows activity in both languages: every sprite the scene names is in an
// atlas, every dancer has its zoom picture and its frames, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/maths/a_2_1_2/logic/activity_2_1_2.h"
#include "activities/maths/a_2_1_2/scene.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

// Runs the activity's scene on its shipped data, once per language, and walks the object tree from
// the activity down to check what each object carries. The parameter is the culture handed to
// StartAlone, and loading must be over before Visit starts, since the checks read loaded frames
// and textures. The counts taken on the way keep an empty tree from passing.
class ShippedRowsTest : public activity_test::ActivityTest,
                        public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedRowsTest() : ActivityTest(a_2_1_2::kActivity, a_2_1_2::BuildScene) {}
};

void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(ShippedRowsTest, EverySpriteAndEveryDanceFrameIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  int sprites = 0;
  int dancers = 0;
  Visit(Activity<a_2_1_2::Logic::Activity_2_1_2>().object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      ++sprites;
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    if (auto* animation = o.GetComponent<Common::Interface::UITextureAnimation>()) {
      ++dancers;
      EXPECT_NE(o.GetComponent<engine::UITexture>()->mainTexture(), nullptr) << o.Path();
      // ASSERT leaves the lambda, not the test: with 5 frames this dancer's frame checks are
      // skipped and Visit goes on to its children.
      ASSERT_EQ(animation->Textures().size(), 6u) << o.Path();
      for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr) << o.Path();
    }
  });
  EXPECT_GT(sprites, 0);
  EXPECT_EQ(dancers, 5);
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedRowsTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
