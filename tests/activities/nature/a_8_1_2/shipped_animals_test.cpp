// The shipped animals, played through in both languages: each is named in id order with its clip,
// both its halves show, and the round starts again after the last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/nature/a_8_1_2/logic/activity_8_1_2.h"
#include "activities/nature/a_8_1_2/logic/animal_part.h"
#include "activities/nature/a_8_1_2/scene.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_1_2::Logic::Activity_8_1_2;
using a_8_1_2::Logic::AnimalPart;

// One run of the suite: the culture to start in and the label expected for each animal, where
// animal id k is at names[k - 1].
struct Language {
  std::string culture;
  std::vector<std::string> names;
};

// GoogleTest finds this overload by the argument's namespace, so it has to stay beside Language.
// It makes failure output show the culture instead of the raw bytes of the struct.
void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

// Deriving from both bases gives each test the scene fixture and the language as its parameter.
class ShippedAnimalsTest : public activity_test::ActivityTest,
                           public ::testing::WithParamInterface<Language> {
 protected:
  ShippedAnimalsTest() : ActivityTest(a_8_1_2::kActivity, a_8_1_2::BuildScene) {}
};

TEST_P(ShippedAnimalsTest, EveryAnimalIsNamedSpokenAndShownInIdOrder) {
  const Language& language = GetParam();
  UseShippedActivity();
  StartAlone(language.culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFor(0.1f);
  auto& activity = Activity<Activity_8_1_2>();
  // The loop below relies on exactly ten animals: left ids are 1 to 10 and right ids 11 to 20.
  ASSERT_EQ(activity.NumberAnimals(), 10);
  const auto& label = *Find("Activity_8_1_2/UI/AnimalName/Upper")->GetComponent<engine::UILabel>();
  AnimalPart& left = *activity.leftAnimalPart;
  AnimalPart& right = *activity.rightAnimalPart;
  // Eleven rounds for ten animals: rounds 0 to 9 give ids 1 to 10, and round 10 gives id 1 again,
  // which checks the restart.
  for (int round = 0; round < 11; ++round) {
    const int id = round % 10 + 1;
    SCOPED_TRACE(id);
    EXPECT_EQ(activity.Animal(), id);
    EXPECT_EQ(label.text(), language.names[static_cast<std::size_t>(id - 1)]);
    // Checked apart from the comparison that follows, which two null clips would also pass.
    EXPECT_NE(activity.locutionButtonAudio->clip(), nullptr);
    EXPECT_EQ(activity.locutionButtonAudio->clip(), activity.Audio(std::to_string(id)));
    // The left half is set straight to its goal and the right one a step short, so a single real
    // tap completes the animal. For id 4 the right half goes from 13 to 14. For id 1 it starts at
    // 10, the last left id, and the tap still has to give 11.
    left.SetTextureId(id);
    right.SetTextureId(9 + id);
    Tap("Activity_8_1_2/UI/RightHalf");
    ASSERT_EQ(right.TextureId(), 10 + id);
    EXPECT_NE(left.TextureImage()->mainTexture(), nullptr);
    EXPECT_NE(right.TextureImage()->mainTexture(), nullptr);
    // The next animal is named only once this delay is over, so the next round would otherwise
    // read the old name and clip.
    world.RunFor(Activity_8_1_2::kNextAnimalDelay + 0.1f);
  }
  EXPECT_TRUE(activity.Completed());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The last argument names each run after its culture, so a failure or a test filter shows es or ca
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedAnimalsTest,
                         ::testing::Values(Language{"es",
                                                    {"VACA", "CERDO", "OVEJA", "GALLINA", "CABALLO", "CABRA",
                                                     "PATO", "CONEJO", "PERRO", "GATO"}},
                                           Language{"ca",
                                                    {"VACA", "PORC", "OVELLA", "GALLINA", "CAVALL", "CABRA",
                                                     "ÀNEC", "CONILL", "GOS", "GAT"}}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
