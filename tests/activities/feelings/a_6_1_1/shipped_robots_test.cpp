// The shipped data of the feeling robots in both languages: every sprite the scene names is in an
// atlas, every robot has its picture and its word's clip, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/feelings/a_6_1_1/interface/robot.h"
#include "activities/feelings/a_6_1_1/logic/activity_6_1_1.h"
#include "activities/feelings/a_6_1_1/scene.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

// Loads the shipped activity once per language, runs it until loaded plus one step, then walks the
// whole object tree below the activity and the list of robots. Visit carries the tree walk: its
// callback checks sprites and animation frames on each object and counts the animations. The log
// is read last, so it covers loading as well as the step.
class A_6_1_1Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_6_1_1Shipped() : ActivityTest(a_6_1_1::kActivity, a_6_1_1::BuildScene) {}
};

// Depth first, parent before children; the object passed in is visited too, so components on the
// activity's own object are checked.
void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_6_1_1Shipped, EverySpritePictureAndClipIsThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  auto& activity = Activity<a_6_1_1::Logic::Activity_6_1_1>();
  int animations = 0;
  Visit(activity.object(), [&](engine::Object& o) {
    // Objects without a sprite, or whose sprite names no picture, are passed over; only a name
    // that finds no frame fails.
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    for (auto* animation : o.GetComponents<Common::Interface::UITextureAnimation>()) {
      ++animations;
      // The frames are held weakly: lock() gives null once nothing owns the texture, so this also
      // proves they are still loaded.
      for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr) << o.Path();
    }
  });
  // Without this count, a scene that lost its animations would pass, since the loop above would
  // check nothing.
  EXPECT_EQ(animations, 3);
  ASSERT_EQ(activity.TotalRobots(), 8);
  for (const auto& handle : activity.Robots()) {
    const auto* robot = handle.Get();
    EXPECT_TRUE(robot->HasPicture()) << robot->object().Path();
    EXPECT_GE(robot->Code(), 1);
    EXPECT_NE(robot->ExpressionClip(), nullptr) << robot->object().Path();
    EXPECT_FALSE(robot->Expression().empty());
  }
  // The message after << is evaluated only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_6_1_1Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
