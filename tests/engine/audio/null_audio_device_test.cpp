/*
 * Moves a NullAudioDevice forward by chosen time steps and checks how many frames it mixed, which
 * samples it kept and which voice events it recorded. Time passes only through Advance, called
 * directly or through the rig's RunFor, so an expected frame number is a time multiplied by 44100,
 * and the output holds two samples for each frame.
 */
#include "engine/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/audio/audio_rig.h"

namespace {

using audio_test::AudioRig;
using audio_test::Constant;
using engine::Mixer;
using engine::NullAudioDevice;

TEST(NullAudioDevice, MixesAsManyFramesAsTheClockHasAdvanced) {
  for (double dt : {1.0 / 60, 1.0 / 50, 1.0 / 30, 0.0123, 0.25}) {
    SCOPED_TRACE(dt);
    Mixer mixer;
    NullAudioDevice device(mixer);
    // The cast cuts toward zero: a step of 0.0123 gives 243 calls, 2.9889 seconds and 131810
    // frames. Rounding each step to 542 frames would give only 131706.
    const int steps = static_cast<int>(3.0 / dt);
    for (int i = 0; i < steps; ++i) {
      device.Advance(dt);
    }
    // Rounding per step would drift; the device follows the clock instead.
    EXPECT_EQ(device.Frames(), std::llround(steps * dt * 44100));
    EXPECT_EQ(device.Output().size(), static_cast<std::size_t>(device.Frames()) * 2);
    EXPECT_EQ(mixer.MixedFrames(), device.Frames());
  }
}

TEST(NullAudioDevice, IgnoresStepsThatAreNotForward) {
  Mixer mixer;
  NullAudioDevice device(mixer);
  device.Advance(0.5);
  for (double dt :
       {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    device.Advance(dt);
  }
  EXPECT_EQ(device.Frames(), 22050);
  EXPECT_DOUBLE_EQ(device.Clock(), 0.5);
}

TEST(NullAudioDevice, ClearForgetsWhatWasHeardAndKeepsTheClock) {
  AudioRig rig;
  auto clip = Constant(0.5f, 1.0, "tone");
  const auto v = rig.mixer.CreateVoice();
  rig.mixer.SetClip(v, clip);
  rig.mixer.Play(v);
  rig.RunFor(0.5);
  rig.device.Clear();
  EXPECT_TRUE(rig.device.Events().empty());
  EXPECT_TRUE(rig.device.Output().empty());
  EXPECT_EQ(rig.device.Sample(100, 0), 0.f);  // no longer kept
  rig.RunFor(0.1);
  // Frame numbers stay absolute after Clear: the first 0.5 seconds were 22050 frames, so the kept
  // part begins there and not at 0.
  EXPECT_EQ(rig.device.OutputStart(), 22050);
  EXPECT_EQ(rig.device.Sample(22050, 1), 0.5f);
  EXPECT_NEAR(rig.device.Rms(0.0, 0.6), 0.5f, 1e-6);  // only the kept part is measured
}

TEST(NullAudioDevice, WithoutOutputKeepsTheEvents) {
  Mixer mixer;
  NullAudioDevice device(mixer, false);
  auto clip = Constant(0.5f, 0.1, "tone");
  const auto v = mixer.CreateVoice();
  mixer.SetClip(v, clip);
  mixer.Play(v);
  mixer.Commit();
  device.Advance(1.0);
  EXPECT_TRUE(device.Output().empty());
  ASSERT_EQ(device.Events().size(), 2u);
  EXPECT_EQ(device.Events()[1].kind, engine::VoiceEvent::Kind::End);
  // The clip ends after 0.1 * 44100 frames, and the event carries that frame although a single
  // Advance covered the whole second.
  EXPECT_EQ(device.Events()[1].frame, 4410);
  EXPECT_FALSE(mixer.IsPlaying(v));
}

}  // namespace
