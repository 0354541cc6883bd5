// The shipped data of building a face in both languages: every sprite the scene names is in an
// atlas, every hair style of both faces is there, the sheep has its frames, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"
#include "activities/body/a_5_2_3/scene.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

class A_5_2_3Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_5_2_3Shipped() : ActivityTest(a_5_2_3::kActivity, a_5_2_3::BuildScene) {}
};

void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_5_2_3Shipped, EverySpriteHairStyleAndSheepFrameIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  int animations = 0;
  Visit(Activity<a_5_2_3::Logic::Activity_5_2_3>().object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    if (auto* animation = o.GetComponent<Common::Interface::UITextureAnimation>()) {
      ++animations;
      ASSERT_EQ(animation->Textures().size(), 6u) << o.Path();
      for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr) << o.Path();
    }
  });
  EXPECT_EQ(animations, 1);
  // Every style the hair can take.
  auto* hair = Find("Activity_5_2_3/UI/Faces/BoyInterface/Face/Hair/Style")->GetComponent<engine::UISprite>();
  for (const char* gender : {"girl", "boy"}) {
    for (int style = 1; style <= 9; ++style) {
      hair->SetSpriteName(std::string("hair/") + gender + "/" + std::to_string(style));
      EXPECT_TRUE(hair->frame().has_value()) << hair->spriteName();
    }
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_5_2_3Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
