/*
 * Turns game time into mixed frames held in memory, so that sound can be checked without playing
 * it. Each advance moves a running clock, asks the attached mixer for the frames now due, then has
 * it read back, which can add events through the sink set at construction. Queries convert device
 * time to offsets in the kept output, counted from the last clear.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(Mixer& mixer, bool keepOutput)
    : AudioDevice(mixer), keepOutput_(keepOutput) {
  mixer.SetEventSink([this](const VoiceEvent& event) { events_.push_back(event); });
}

NullAudioDevice::~NullAudioDevice() {
  // The sink captures this, so it must be unset before the event list goes away.
  if (Mixer* mixer = AttachedMixer()) {
    mixer->SetEventSink(nullptr);
  }
}

void NullAudioDevice::Advance(double seconds) {
  // Written as a negated test so that NaN is turned away too.
  if (!(seconds > 0.) || !std::isfinite(seconds)) {
    return;
  }
  clock_ += seconds;
  // Rounding the total, not the step, stops error building up: steps worth 0.4 frame give targets
  // 0, 1, 1, thus 0, 1, 0 new frames.
  const auto target = static_cast<std::int64_t>(std::llround(clock_ * Mixer::kFrequency));
  const auto frames = static_cast<int>(std::max<std::int64_t>(0, target - frames_));
  frames_ += frames;
  Mixer* mixer = AttachedMixer();
  if (mixer == nullptr || frames == 0) {
    return;
  }
  float* out;
  if (keepOutput_) {
    const std::size_t at = output_.size();
    output_.resize(at + static_cast<std::size_t>(frames) * Mixer::kChannels);
    // Taken after the resize, which may move the buffer.
    out = output_.data() + at;
  } else {
    scratch_.resize(static_cast<std::size_t>(frames) * Mixer::kChannels);
    out = scratch_.data();
  }
  mixer->Mix(out, frames);
  mixer->ReadBack();
}

float NullAudioDevice::Sample(std::int64_t frame, int channel) const {
  const std::int64_t at = frame - outputStart_;
  if (at < 0 || channel < 0 || channel >= Mixer::kChannels ||
      at >= static_cast<std::int64_t>(output_.size()) / Mixer::kChannels) {
    return 0.f;
  }
  return output_[static_cast<std::size_t>(at * Mixer::kChannels + channel)];
}

std::span<const float> NullAudioDevice::Window(double from, double to) const {
  const auto kept = static_cast<std::int64_t>(output_.size()) / Mixer::kChannels;
  const auto first = std::clamp<std::int64_t>(std::llround(from * Mixer::kFrequency) - outputStart_, 0, kept);
  // With first as lower bound, a reversed range comes out empty.
  const auto last =
      std::clamp<std::int64_t>(std::llround(to * Mixer::kFrequency) - outputStart_, first, kept);
  return std::span<const float>(output_).subspan(static_cast<std::size_t>(first * Mixer::kChannels),
                                                 static_cast<std::size_t>((last - first) * Mixer::kChannels));
}

float NullAudioDevice::Peak(double from, double to) const {
  float peak = 0.f;
  for (float v : Window(from, to)) {
    peak = std::max(peak, std::abs(v));
  }
  return peak;
}

float NullAudioDevice::Rms(double from, double to) const {
  const std::span<const float> window = Window(from, to);
  if (window.empty()) {
    return 0.f;
  }
  double sum = 0.;
  for (float v : window) {
    sum += static_cast<double>(v) * v;
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(window.size())));
}

void NullAudioDevice::Clear() {
  events_.clear();
  output_.clear();
  outputStart_ = frames_;
}

}  // namespace engine
