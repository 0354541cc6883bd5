/*
 * Opens the SDL audio device once on the dummy driver and once on a driver name that does not
 * exist, then checks the log and that the mixer can still commit without a device. The driver is
 * picked through an environment variable of the whole process, so AudioDriver has to be created
 * before Open is called.
 */
#include "engine/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/log/log.h"

namespace {

using engine::Mixer;
using engine::SdlAudioDevice;

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
      // The text is copied because the setenv below may invalidate the pointer that getenv
      // returned.
      old_ = old;
    }
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  // Empty means the variable was not set at all, so the destructor removes it instead of setting
  // it to an empty text.
  std::optional<std::string> old_;
};

TEST(SdlAudioDevice, OpensOnTheDummyDriverAndCommitsUnderItsLock) {
  AudioDriver driver("dummy");
  engine::log::Capture capture;
  Mixer mixer;
  auto device = SdlAudioDevice::Open(mixer);
  if (device == nullptr) {
    GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  std::vector<float> tone(4410, 0.25f);
  auto clip = engine::AudioClip::FromSamples(tone, 1, 44100, "tone");
  const auto v = mixer.CreateVoice();
  mixer.SetClip(v, clip);
  // The tone lasts only a tenth of a second, so without looping it could end before IsPlaying is
  // checked.
  mixer.SetLoop(v, true);
  mixer.Play(v);
  for (int i = 0; i < 10; ++i) {
    mixer.Commit();
    device->Advance(1.0 / 60);
  }
  EXPECT_TRUE(mixer.IsPlaying(v));
  device.reset();  // closes while the platform's thread may be mixing
  mixer.Commit();
  EXPECT_TRUE(capture.ContainsText("Audio output through dummy"));
}

TEST(SdlAudioDevice, AMissingDriverGivesNoDeviceAndAWarning) {
  AudioDriver driver("no_such_driver");
  engine::log::Capture capture;
  Mixer mixer;
  EXPECT_EQ(SdlAudioDevice::Open(mixer), nullptr);
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 0);
  EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1);
  EXPECT_TRUE(capture.ContainsText("Cannot start audio"));
  EXPECT_TRUE(capture.ContainsText("the game plays without sound"));
  mixer.Commit();  // the failed device left no lock behind
}

}  // namespace
