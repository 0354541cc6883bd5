// The shipped life cycles, in both languages: the four stages of every cycle in the atlas, the slot
// frame, the closing text in the language and the shell's sounds, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/nature/a_8_2_3/interface/draggable_item.h"
#include "activities/nature/a_8_2_3/logic/activity_8_2_3.h"
#include "activities/nature/a_8_2_3/scene.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_2_3::Logic::Activity_8_2_3;

struct Language {
  std::string culture;
  std::string endText;
};

// GoogleTest finds this by argument-dependent lookup and prints the culture for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class A_8_2_3Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<Language> {
 protected:
  A_8_2_3Shipped() : ActivityTest(a_8_2_3::kActivity, a_8_2_3::BuildScene) {}
};

TEST_P(A_8_2_3Shipped, EveryStageOfEveryCycleAndTheSoundsAreThere) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.6f);
  auto& activity = Activity<Activity_8_2_3>();
  EXPECT_EQ(activity.Text(Activity_8_2_3::kTextKey), GetParam().endText);
  EXPECT_NE(activity.okClip, nullptr);
  EXPECT_NE(activity.wrongClip, nullptr);
  // Runs before the loop below, which changes the name of one of these sprites and would hide what
  // the scene itself had set.
  for (auto* s : world->Find("Activity_8_2_3")->GetComponentsInChildren<engine::UISprite>(true))
    EXPECT_TRUE(s->frame().has_value()) << s->spriteName();
  // One sprite of the scene is borrowed to look up the names: it is given folder plus stage number
  // in turn, and a name without a picture leaves its frame without a value.
  auto& sprite = *activity.draggableItems.front()->image;
  for (const std::string_view folder : Activity_8_2_3::kFolders) {
    for (int stage = 1; stage <= Activity_8_2_3::totalImages; ++stage) {
      sprite.SetSpriteName(std::string(folder) + std::to_string(stage));
      EXPECT_TRUE(sprite.frame().has_value()) << sprite.spriteName();
    }
  }
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The last argument names each test after its culture, giving names that end in /es and /ca. The
// closing text could not serve, as test names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, A_8_2_3Shipped,
                         ::testing::Values(Language{"es", "¡Así crecen!"}, Language{"ca", "Així creixen!"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
