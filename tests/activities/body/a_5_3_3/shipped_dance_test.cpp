// The shipped data of dance speeds in both languages: the three pieces of music, the vars, every
// sprite and musician frame the scene names, and nothing logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/body/a_5_3_3/logic/activity_5_3_3.h"
#include "activities/body/a_5_3_3/scene.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

class A_5_3_3Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_5_3_3Shipped() : ActivityTest(a_5_3_3::kActivity, a_5_3_3::BuildScene) {}
};

// Calls each on the object first and then goes down into its children in order, so the activity's
// root is included.
void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_5_3_3Shipped, TheMusicTheVarsAndEveryPictureAreThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  auto& activity = Activity<a_5_3_3::Logic::Activity_5_3_3>();
  for (const char* id : {"music_1", "music_2", "music_3"}) {
    // A missing piece has to stop the test here, since the next line reads its length through the
    // pointer.
    ASSERT_NE(activity.Audio(id), nullptr) << id;
    EXPECT_NEAR(activity.Audio(id)->Length(), 20.f, 0.1f) << id;
  }
  const float pitches[] = {1.f, 1.1f, 1.2f};
  // Speeds count from 1 and the array from 0, so speed 3 must return pitches[2], 1.2.
  for (int n = 1; n <= 3; ++n) EXPECT_FLOAT_EQ(activity.SetMusicPitch(n), pitches[n - 1]);
  ASSERT_NE(activity.selectorClick, nullptr);
  // The music returns when the click ends and takes the speed set at the end of the turn. A click
  // shorter than the turn would bring it back at the old speed.
  EXPECT_GT(activity.selectorClick->Length(), 0.5f) << "the click outlasts the arrow's turn";
  int animations = 0;
  Visit(activity.object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      // Sprites without a name are skipped above, as they have no frame to look up.
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    // One object may carry several animations, so all of them are fetched, not just the first.
    for (auto* animation : o.GetComponents<Common::Interface::UITextureAnimation>()) {
      ++animations;
      // The frames are weak handles, and lock gives null once a texture is not there or no longer
      // held.
      for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr) << o.Path();
    }
  });
  // The exact count matters, because the frame loop would also pass if the walk found no
  // animation.
  EXPECT_EQ(animations, 4);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_5_3_3Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
