// The shipped data of the code words in both languages: the alphabet of the language, every word's
// picture, every sprite the scene names, the walk frames, and nothing logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/letters/a_1_3_3/logic/activity_1_3_3.h"
#include "activities/letters/a_1_3_3/logic/game_logic.h"
#include "activities/letters/a_1_3_3/scene.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

// A culture and the number of letters its key must show.
struct Language {
  std::string culture;
  std::size_t letters;
};

// gtest finds this by argument-dependent lookup and prints "es" or "ca" in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

// ActivityTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ShippedWordsTest : public activity_test::ActivityTest, public ::testing::WithParamInterface<Language> {
 protected:
  ShippedWordsTest() : ActivityTest(a_1_3_3::kActivity, a_1_3_3::BuildScene) {}
};

// Calls `each` on the object first, then on its children in order, down the whole tree.
void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(ShippedWordsTest, EveryWordPictureSpriteAndFrameIsThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded());
  world.RunFor(0.5f);
  auto& activity = Activity<a_1_3_3::Logic::Activity_1_3_3>();
  EXPECT_EQ(activity.Logic()->Key().size(), GetParam().letters);
  EXPECT_FALSE(activity.Logic()->Board().empty());
  for (int id = 0; id < 5; ++id) EXPECT_NE(activity.Texture(std::to_string(id)), nullptr) << id;
  Visit(activity.object(), [&](engine::Object& o) {
    // A sprite with an empty name asks for no frame and is skipped; a named one must resolve to a
    // frame.
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
    if (auto* animation = o.GetComponent<Common::Interface::UITextureAnimation>()) {
      EXPECT_EQ(animation->Textures().size(), 8u) << o.Path();
      // The frames are weak references, so each is locked to see that its texture is still alive.
      for (const auto& frame : animation->Textures()) EXPECT_NE(frame.lock(), nullptr) << o.Path();
    }
  });
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The last argument names the runs after the culture, so a failure shows which language broke.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedWordsTest,
                         ::testing::Values(Language{"es", 27}, Language{"ca", 26}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
