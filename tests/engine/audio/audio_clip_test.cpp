/*
 * Checks how AudioClip turns MP3 bytes or float samples into clips at the device rate of 44100 Hz.
 * MP3 is lossy, so decoded tones are judged by their level, from Rms, and their pitch, from
 * SignChanges, while clips built from samples are compared value by value. Input that is refused
 * must give a null clip and exactly one logged error.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/log/log.h"
#include "engine/testing/source_folder.h"

namespace {

using engine::AudioClip;
using engine::log::Capture;
using engine::log::Level;

// A file that cannot be opened fails the test but still returns, as an empty vector; ASSERT cannot
// be used in a function that returns a value.
std::vector<std::uint8_t> ReadTestFile(const std::string& name) {
  std::ifstream in(engine::testing::SourceFolder() + "/tests/engine/audio/data/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  // istreambuf_iterator hands over raw bytes; istream_iterator would skip those that look like
  // white space.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The clip must hold at least one sample, since the sum is divided by their number. A sine of
// amplitude 0.5 gives 0.5 / sqrt(2), about 0.354.
float Rms(const AudioClip& clip, int channel) {
  double sum = 0.;
  for (std::int64_t i = 0; i < clip.Samples(); ++i) {
    const double v = clip.SampleAt(i, channel);
    sum += v * v;
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.Samples())));
}

int SignChanges(const AudioClip& clip, int channel) {
  int changes = 0;
  for (std::int64_t i = 1; i < clip.Samples(); ++i) {
    // Zero counts as positive, so a run of -0.1, 0, 0.1 is one change and not two.
    if ((clip.SampleAt(i - 1, channel) < 0.f) != (clip.SampleAt(i, channel) < 0.f)) {
      ++changes;
    }
  }
  return changes;
}

TEST(AudioClipMp3, DecodesToTheDeviceRateWithItsLengthKnown) {
  // Both files hold 0.5 s of a 440 Hz sine: left at amplitude 0.5, right (stereo) at 0.25.
  struct Case {
    const char* file;
    int channels;
  };
  for (const Case& c : {Case{"tone_mono_44100.mp3", 1}, Case{"tone_stereo_22050.mp3", 2}}) {
    SCOPED_TRACE(c.file);
    const auto bytes = ReadTestFile(c.file);
    Capture capture;
    auto clip = AudioClip::FromMp3(bytes, "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(capture.Count(Level::Error), 0);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), 44100);
    // The encoder's padding is trimmed when the file says how much; allow one MP3 frame.
    EXPECT_NEAR(clip->Length(), 0.5f, 1152.f / 22050.f);
    // Length and sample count must describe the same clip, also for the 22050 Hz file, which is
    // resampled.
    EXPECT_NEAR(static_cast<double>(clip->Samples()) / 44100., clip->Length(), 1e-6);
    EXPECT_NEAR(Rms(*clip, 0), 0.5f / std::sqrt(2.f), 0.03f);
    EXPECT_NEAR(SignChanges(*clip, 0), 440, 12);  // 440 Hz for 0.5 s crosses zero 440 times
    if (c.channels == 2) {
      EXPECT_NEAR(Rms(*clip, 1), 0.25f / std::sqrt(2.f), 0.02f);
    }
  }
}

TEST(AudioClipMp3, BadBytesGiveNoClipAndAnError) {
  const auto good = ReadTestFile("tone_mono_44100.mp3");
  std::vector<std::uint8_t> text(4000);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The index runs over the ten characters and so leaves out the terminating zero.
    text[i] = static_cast<std::uint8_t>("not audio "[i % 10]);
  }
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"text", text},
      {"only the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Capture capture;
    EXPECT_EQ(AudioClip::FromMp3(c.bytes, c.name), nullptr);
    ASSERT_EQ(capture.Count(Level::Error), 1);
    // The message must quote the clip's name, so that the log tells which clip failed.
    EXPECT_TRUE(capture.ContainsText(std::string("\"") + c.name + "\""));
  }
}

TEST(AudioClipMp3, ACutFileDecodesWhatItHolds) {
  const auto good = ReadTestFile("tone_mono_44100.mp3");
  const std::vector<std::uint8_t> half(good.begin(),
                                       good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  Capture capture;
  auto clip = AudioClip::FromMp3(half, "half");
  ASSERT_NE(clip, nullptr);
  // Half the bytes of a 0.5 s tone hold roughly 0.25 s; the wide bounds allow for headers and for
  // the frame that the cut runs through.
  EXPECT_GT(clip->Length(), 0.1f);
  EXPECT_LT(clip->Length(), 0.4f);
}

TEST(AudioClipSamples, KeepsChannelsAndResamplesToTheDeviceRate) {
  // Mono at 22050 Hz: twice the frames, the new ones halfway between their neighbours.
  const std::vector<float> mono = {0.f, 0.5f, -0.5f, 0.25f};
  auto slow = AudioClip::FromSamples(mono, 1, 22050, "slow");
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->Samples(), 8);
  // Output frame i reads the input at i / 2: frame 1 is (0 + 0.5) / 2 = 0.25 and frame 5 is (-0.5
  // + 0.25) / 2 = -0.125. The last frame has no right neighbour and repeats 0.25.
  const float expected[] = {0.f, 0.25f, 0.5f, 0.f, -0.5f, -0.125f, 0.25f, 0.25f};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(slow->SampleAt(i, 0), expected[i], 1e-4) << i;
  }
  EXPECT_EQ(slow->SampleAt(0, 1), slow->SampleAt(0, 0));  // mono reads alike on both sides

  // Samples are interleaved, so these four floats are two frames: left 0.5 with right -0.25, then
  // left 0.125 with right 1.5. At 44100 Hz nothing is resampled, which is why the first frame can
  // be compared exactly.
  const std::vector<float> stereo = {0.5f, -0.25f, 0.125f, 1.5f};
  auto pair = AudioClip::FromSamples(stereo, 2, 44100, "pair");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->Samples(), 2);
  EXPECT_EQ(pair->Channels(), 2);
  EXPECT_EQ(pair->SampleAt(0, 0), 0.5f);
  EXPECT_EQ(pair->SampleAt(0, 1), -0.25f);
  EXPECT_NEAR(pair->SampleAt(1, 1), 1.f, 1e-4);  // clipped
  EXPECT_EQ(pair->SampleAt(2, 0), 0.f);          // past the end
  EXPECT_FLOAT_EQ(pair->Length(), 2.f / 44100.f);

  pair->SetName("renamed");
  EXPECT_EQ(pair->Name(), "renamed");
}

TEST(AudioClipSamples, RejectsWhatCannotBePlayed) {
  struct Case {
    const char* name;
    std::vector<float> samples;
    int channels;
    int frequency;
  };
  // Each case breaks one rule: one or two channels, a rate above zero, at least one sample, and a
  // sample count that the channels divide evenly.
  const Case cases[] = {
      {"three channels", {0.f, 0.f, 0.f}, 3, 44100},
      {"no channels", {0.f}, 0, 44100},
      {"zero rate", {0.f}, 1, 0},
      {"empty", {}, 1, 44100},
      {"half a stereo frame", {0.f}, 2, 44100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Capture capture;
    EXPECT_EQ(AudioClip::FromSamples(c.samples, c.channels, c.frequency, c.name), nullptr);
    EXPECT_EQ(capture.Count(Level::Error), 1);
  }
}

}  // namespace
