#pragma once
// A mixer on the null device driven frame by frame the way the game loop drives it, and the
// generated clips the audio tests listen for.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null_audio_device.h"

namespace audio_test {

using engine::AudioClip;
using engine::Mixer;
using engine::NullAudioDevice;
using engine::VoiceEvent;
using engine::VoiceId;

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kRate = AudioClip::kFrequency;

// One value for every frame: levels read straight off the output.
inline std::shared_ptr<AudioClip> Constant(float value, double seconds, std::string name) {
  std::vector<float> samples(static_cast<std::size_t>(std::llround(seconds * kRate)), value);
  return AudioClip::FromSamples(samples, 1, kRate, std::move(name));
}

// A saw whose every sample is exactly representable, so mixed output can be compared to the
// clip sample by sample; sign -1 gives its exact negative.
inline float RampValue(std::int64_t frame) { return static_cast<float>((frame % 1000) * 16 + 16) / 32768.f; }

inline std::shared_ptr<AudioClip> Ramp(double seconds, std::string name, float sign = 1.f) {
  std::vector<float> samples(static_cast<std::size_t>(std::llround(seconds * kRate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = sign * RampValue(static_cast<std::int64_t>(i));
  }
  return AudioClip::FromSamples(samples, 1, kRate, std::move(name));
}

struct AudioRig {
  Mixer mixer;
  NullAudioDevice device{mixer};

  // The end of one game frame: the update has run, the mixer takes its state, time moves on.
  void Frame(double dt = kFrame) {
    mixer.Commit();
    device.Advance(dt);
  }
  void RunFor(double seconds, double dt = kFrame) {
    const auto frames = static_cast<int>(std::llround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
      Frame(dt);
    }
  }

  std::vector<VoiceEvent> EventsOf(VoiceEvent::Kind kind) const {
    std::vector<VoiceEvent> found;
    for (const VoiceEvent& e : device.Events()) {
      if (e.kind == kind) {
        found.push_back(e);
      }
    }
    return found;
  }
};

}  // namespace audio_test
