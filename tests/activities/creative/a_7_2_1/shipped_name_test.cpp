// The shipped data of paint your name in both languages: the placeholder, ten colours, the walkers'
// frames and every picture and clip the scene asks for, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/creative/a_7_2_1/logic/activity_7_2_1.h"
#include "activities/creative/a_7_2_1/logic/options_pooleable.h"
#include "activities/creative/a_7_2_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_2_1::Logic::Activity_7_2_1;

// One row of the parameterised suite. The culture is handed to StartAlone and also becomes the
// suffix of the test's name; the placeholder is the default text the name input must report in
// that language.
struct Language {
  std::string culture;
  std::string placeholder;
};

class ShippedNameTest : public activity_test::ActivityTest, public ::testing::WithParamInterface<Language> {
 protected:
  ShippedNameTest() : ActivityTest(a_7_2_1::kActivity, a_7_2_1::BuildScene) {}
};

TEST_P(ShippedNameTest, TheNameCanBeTypedAndPaintedInTenColoursWhileFourAnimalsWalk) {
  UseShippedActivity();
  StartAlone(GetParam().culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  auto& activity = Activity<Activity_7_2_1>();
  // The patterns have a loaded flag of their own, so the end of the activity's loading is not
  // taken as proof that they are there.
  ASSERT_TRUE(RunUntil([&] { return activity.PatternsLoaded(); }, 60));
  EXPECT_EQ(activity.nameInput.Get()->defaultText(), GetParam().placeholder);
  for (const char* animal : {"dog", "duck", "pig", "cat"}) {
    engine::Object* walker = Find(std::string("Activity_7_2_1/UI/Animals/") + animal);
    ASSERT_NE(walker, nullptr);
    const auto* walk = walker->GetComponent<Common::Interface::UITextureAnimation>();
    ASSERT_EQ(walk->Textures().size(), 4u) << animal;
    // The frames are held by weak handles: the list can have its four entries while a picture
    // behind one is missing, so each handle is locked as well as counted.
    for (const auto& frame : walk->Textures()) EXPECT_NE(frame.lock(), nullptr) << animal;
  }
  for (const char* button : {"ButtonCase", "ButtonCheck"}) {
    EXPECT_NE(Find(std::string("Activity_7_2_1/UI/NameSelector/") + button)
                  ->GetComponent<engine::AudioSource>()
                  ->clip(),
              nullptr)
        << button;
  }

  // The name goes straight into the input, without a keyboard. One frame passes before the tap, so
  // the scene can see the text before the check button acts on it.
  activity.nameInput.Get()->Insert("joan");
  world.Step();
  Tap("Activity_7_2_1/UI/NameSelector/ButtonCheck");
  world.RunFor(0.5f);
  // The colours come from a pool, so the ones on show are its used items. They are read half a
  // second after the tap, and ten are expected.
  const auto options = activity.optionsPool.Get()->GetUsedItems();
  ASSERT_EQ(options.size(), 10u);
  for (const auto* option : options) {
    EXPECT_NE(option->object().GetComponent<engine::AudioSource>()->clip(), nullptr);
  }
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The lambda names each run by its culture, "es" or "ca", instead of by an index. GoogleTest wants
// such names unique and made of letters, digits or underscores, which a new row must respect too.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedNameTest,
                         ::testing::Values(Language{"es", "Escribe tu nombre"},
                                           Language{"ca", "Escriu el teu nom"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
