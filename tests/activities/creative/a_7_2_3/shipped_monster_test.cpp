// The shipped data of the monster builder in both languages: the song, the six monsters' halves, the
// bats' frames and every picture and clip the scene asks for, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "activities/creative/a_7_2_3/logic/activity_7_2_3.h"
#include "activities/creative/a_7_2_3/logic/monster.h"
#include "activities/creative/a_7_2_3/scene.h"
#include "engine/audio/audio_source.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_2_3::Logic::Activity_7_2_3;
using a_7_2_3::Logic::Monster;

// Runs the same scene once per culture; the parameter is the culture string itself.
class A_7_2_3ShippedTest : public activity_test::ActivityTest,
                           public ::testing::WithParamInterface<std::string> {
 protected:
  A_7_2_3ShippedTest() : ActivityTest(a_7_2_3::kActivity, a_7_2_3::BuildScene) {}
};

TEST_P(A_7_2_3ShippedTest, TheSixMonstersTheBatsAndTheSongAreAllThere) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded(600));
  auto& activity = Activity<Activity_7_2_3>();
  // Fatal, unlike the picture checks below: without the song the rest of the test is not run.
  ASSERT_NE(activity.audioPlayer.Get()->GetClip(0), nullptr);
  auto& monster = *Find("Activity_7_2_3/UI/Picture/Monster")->GetComponent<Monster>();
  ASSERT_EQ(monster.Count(), 6);
  for (const Monster::MonsterData& entry : monster.data) {
    // Both halves are weak handles, so they are locked to prove that the pictures are really
    // loaded. The name is cast to int so that a failure prints the monster's number.
    EXPECT_NE(entry.headTexture.lock(), nullptr) << static_cast<int>(entry.name);
    EXPECT_NE(entry.bodyTexture.lock(), nullptr) << static_cast<int>(entry.name);
  }
  EXPECT_NE(Find("Activity_7_2_3/UI/Picture/Monster")->GetComponent<engine::AudioSource>()->clip(), nullptr);
  // Four bats with four frames each, sixteen handles in all. The counts are asserted first,
  // because a loop over an empty list would pass without checking anything.
  ASSERT_EQ(activity.Animations().size(), 4u);
  for (const auto& bat : activity.Animations()) {
    ASSERT_EQ(bat.Get()->Textures().size(), 4u);
    for (const auto& frame : bat.Get()->Textures()) EXPECT_NE(frame.lock(), nullptr);
  }
  // As this runs last, it also covers whatever was logged while loading. The front() in the
  // message is reached only when the list has an entry.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The culture doubles as the test's name suffix, so a value with a hyphen, such as a regional
// culture code, would not be accepted as a name.
INSTANTIATE_TEST_SUITE_P(Languages, A_7_2_3ShippedTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
