/*
 * Runs one test per culture code against the shipped data of the activity. The culture goes from
 * the test parameter into StartAlone, and once loading ends the test asks the activity for its
 * tracks, textures and clips by their built names and compares their lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"
#include "activities/music/a_3_2_2/scene.h"
#include "engine/audio/audio_source.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_2_2::Logic::Activity_3_2_2;

class A_3_2_2Shipped : public activity_test::ActivityTest, public ::testing::WithParamInterface<const char*> {
 protected:
  A_3_2_2Shipped() : ActivityTest(a_3_2_2::kActivity, a_3_2_2::BuildScene) {}
};

// Every picture and clip the scene asks for, in both languages; the five tracks and the whole-track
// clips of exactly one length, so that they stay in step while they loop.
TEST_P(A_3_2_2Shipped, EveryClipIsThereAndTheTracksAreOfOneLength) {
  UseShippedActivity();
  {
    StartAlone(GetParam());
    ASSERT_TRUE(RunUntilLoaded(900));
    world.Step();
    auto& activity = Activity<Activity_3_2_2>();
    const int count = activity.Var("itemCount");
    ASSERT_EQ(count, 5);
    const auto& tracks = activity.aSourceController->aSourceList;
    ASSERT_EQ(tracks.size(), 5u);
    const auto first = tracks[0]->clip();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->Length(), 14.f, 1e-3f);
    for (int i = 1; i <= count; ++i) {
      const auto track = tracks[static_cast<std::size_t>(i - 1)]->clip();
      ASSERT_NE(track, nullptr);
      // Sample counts are compared exactly, because looping tracks that differ by even one sample
      // drift further apart with each pass.
      EXPECT_EQ(track->Samples(), first->Samples()) << i;
      EXPECT_NE(activity.Texture(std::to_string(i)), nullptr);
      for (int k = 0; k < 15; ++k) {
        const auto clip = activity.Audio(std::to_string(i) + "_" + std::to_string(k));
        ASSERT_NE(clip, nullptr) << i << "_" << k;
        // Clip names run from "1_0" to "5_14". Index 7 is as long as the whole track, and the
        // other fourteen last 2 s.
        if (k == 7) {
          EXPECT_EQ(clip->Samples(), first->Samples()) << i;
        } else {
          EXPECT_NEAR(clip->Length(), 2.f, 1e-3f) << i << "_" << k;
        }
      }
    }
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
  }
}

INSTANTIATE_TEST_SUITE_P(Cultures, A_3_2_2Shipped, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return std::string(param.param);
                         });

}  // namespace
