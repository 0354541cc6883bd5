// The shipped data of characters and shadows in both languages: every sprite the scene names is in an
// atlas, every hop has its frames, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/body/a_5_1_3/logic/activity_5_1_3.h"
#include "activities/body/a_5_1_3/scene.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

// Parameterised by the language code that is handed to StartAlone.
class ShippedShadowsTest : public activity_test::ActivityTest,
                           public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedShadowsTest() : ActivityTest(a_5_1_3::kActivity, a_5_1_3::BuildScene) {}
};

// Walks the object and everything below it, parents first, whether active or not.
void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(ShippedShadowsTest, EverySpriteAndEveryHopFrameIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  // Counts the animations found, because the checks inside the walk would also pass if there were
  // none at all.
  int hops = 0;
  Visit(Activity<a_5_1_3::Logic::Activity_5_1_3>().object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    // A hop keeps its frames as a list of textures and not as a sprite name, so the sprite check
    // above does not cover them.
    if (auto* animation = o.GetComponent<Common::Interface::UITextureAnimation>()) {
      ++hops;
      // A failed ASSERT leaves only this lambda call, so the walk goes on and can report further
      // objects.
      ASSERT_EQ(animation->Textures().size(), 6u) << o.Path();
      // Each frame is a weak handle; lock() gives null when no texture stands behind it.
      for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr) << o.Path();
    }
  });
  // One hop for each of the nine characters.
  EXPECT_EQ(hops, 9);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedShadowsTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
