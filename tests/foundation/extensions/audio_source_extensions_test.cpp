/*
 * Checks how volume fades on an audio source replace one another, follow or ignore the time scale,
 * and clean up after themselves. Each test makes its own world, starts fades and lets time run,
 * then reads the volume, the callbacks and the number of tweens on the source.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/testing/world.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "foundation/extensions/audio_source_extensions.h"

namespace {

TEST(AudioSourceExtensions, ASecondFadeTakesOverTheRunningOne) {
  engine::testing::World world;
  auto& source = world.CreateObject("Music").AddComponent<engine::AudioSource>();
  source.SetVolume(0);
  int firstDone = 0;
  int secondDone = 0;
  AudioSourceExtensions::FadeIn(source, 1.f, 1.f, false, [&] { ++firstDone; });
  // Half of the one-second fade has run, so the second fade meets a tween that is still active.
  world.RunFor(0.5f);
  EXPECT_GT(source.volume(), 0.f);
  AudioSourceExtensions::FadeOut(source, 0.5f, 0.f, false, [&] { ++secondDone; });
  EXPECT_EQ(engine::Tween::CountOn(source), 1) << "one tween remains";
  world.RunFor(1.f);
  EXPECT_FLOAT_EQ(source.volume(), 0.f) << "it ends at the second target";
  EXPECT_EQ(firstDone, 0) << "the first callback is never called";
  EXPECT_EQ(secondDone, 1);
}

TEST(AudioSourceExtensions, ARealtimeFadeIgnoresTheTimeScale) {
  engine::testing::World world;
  auto& scaled = world.CreateObject("Scaled").AddComponent<engine::AudioSource>();
  auto& real = world.CreateObject("Real").AddComponent<engine::AudioSource>();
  scaled.SetVolume(1);
  real.SetVolume(1);
  engine::Time::SetTimeScale(0);
  bool done = false;
  // With a time scale of 0 this fade makes no headway and the volume stays at 1; only the realtime
  // one reaches its target.
  AudioSourceExtensions::Fade(scaled, 0.5f, 0.f, false);
  AudioSourceExtensions::Fade(real, 0.5f, 0.f, true, [&] { done = true; });
  world.RunFor(1.f);
  EXPECT_FLOAT_EQ(scaled.volume(), 1.f);
  EXPECT_FLOAT_EQ(real.volume(), 0.f);
  EXPECT_TRUE(done);
}

TEST(AudioSourceExtensions, AFadeAfterAnEndedOneStartsAFreshTween) {
  engine::testing::World world;
  auto& source = world.CreateObject("Voice").AddComponent<engine::AudioSource>();
  source.SetVolume(0);
  AudioSourceExtensions::FadeIn(source, 0.2f, 0.8f);
  world.RunFor(0.5f);
  EXPECT_FLOAT_EQ(source.volume(), 0.8f);
  // The ended tween is no longer counted, so the next fade has nothing to take over.
  EXPECT_EQ(engine::Tween::CountOn(source), 0);
  AudioSourceExtensions::FadeOut(source, 0.2f, 0.1f);
  world.RunFor(0.5f);
  EXPECT_FLOAT_EQ(source.volume(), 0.1f);
}

}  // namespace
