// The shipped data of the clips activity in both languages: every sprite the scene names is in an
// atlas, every clip has all its pictures, the music is there, and nothing is logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/maths/a_2_1_3/logic/activity_2_1_3.h"
#include "activities/maths/a_2_1_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

// Loads the clips activity with its shipped data, once per language, and checks the pictures and
// music its objects refer to. Visit calls the given function on the activity's object and then on
// all its descendants, parents first, and the lambda in the test counts the clips as it goes.
// Loading must be finished before the walk.
class ShippedClipsTest : public activity_test::ActivityTest,
                         public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedClipsTest() : ActivityTest(a_2_1_3::kActivity, a_2_1_3::BuildScene) {}
};

void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(ShippedClipsTest, EverySpriteClipPictureAndTheMusicAreThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.RunFor(1);
  int clips = 0;
  Visit(Activity<a_2_1_3::Logic::Activity_2_1_3>().object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    // One object can carry several animations, so all of them are fetched; GetComponent would give
    // just one.
    for (auto* animation : o.GetComponents<Common::Interface::UITextureAnimation>()) {
      ++clips;
      EXPECT_GE(animation->Textures().size(), 12u) << animation->Id();
      // A long enough list does not prove the pictures exist: lock() gives null for one that is
      // gone.
      for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr) << animation->Id();
    }
  });
  // Without this count, a tree with no animations would pass the checks above.
  EXPECT_EQ(clips, 6);
  EXPECT_NE(Find("Activity_2_1_3/Music")->GetComponent<engine::AudioSource>()->clip(), nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedClipsTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
