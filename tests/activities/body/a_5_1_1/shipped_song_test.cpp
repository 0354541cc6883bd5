// The shipped data of the sing-along in both languages: the song of about 30 s, the closing text,
// every sprite the scene names, and nothing logged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/body/a_5_1_1/logic/activity_5_1_1.h"
#include "activities/body/a_5_1_1/scene.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

// The parameter is the language code handed to StartAlone, so each language loads its own scene
// and texts.
class A_5_1_1Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_5_1_1Shipped() : ActivityTest(a_5_1_1::kActivity, a_5_1_1::BuildScene) {}
};

// Depth first, the object itself before its children. It never looks at the active state, so it
// does not skip an object for being hidden.
void Visit(engine::Object& object, const std::function<void(engine::Object&)>& each) {
  each(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), each);
}

TEST_P(A_5_1_1Shipped, TheSongTheTextAndEverySpriteAreThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  world.Step();
  auto& activity = Activity<a_5_1_1::Logic::Activity_5_1_1>();
  ASSERT_NE(activity.aSource.Get()->clip(), nullptr);
  // Accepts 30.8 to 31.2 s.
  EXPECT_NEAR(activity.aSource.Get()->clip()->Length(), 31.f, 0.2f);
  // value_or turns a missing text into a failed comparison instead of an exception.
  EXPECT_EQ(activity.Text("ui_completed").value_or(""),
            GetParam() == "es" ? "¡Qué bien cantáis!" : "Que bé que canteu!");
  Visit(activity.object(), [&](engine::Object& o) {
    if (auto* sprite = o.GetComponent<engine::UISprite>();
        sprite != nullptr && !sprite->spriteName().empty()) {
      EXPECT_TRUE(sprite->frame().has_value()) << o.Path() << ": " << sprite->spriteName();
    }
  });
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The generator uses the language code as the suffix of the test's name, which lets one language
// be run by filter.
INSTANTIATE_TEST_SUITE_P(Languages, A_5_1_1Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
