#pragma once
// A sound decoded whole into memory at the device rate: MP3 file bytes or generated samples.
// Clips are shared; a voice playing a clip that has been destroyed stops at the mixer's next commit.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The PCM of a clip, interleaved 16-bit samples at AudioClip::kFrequency. The mixer holds it
// apart from the clip so that it can finish a block safely after the clip itself is gone.
struct PcmData {
  std::vector<std::int16_t> samples;
  int channels = 1;
  std::int64_t frames = 0;
};

class AudioClip {
 public:
  // Every clip is resampled to this rate when it is made, so the mixer never converts rates.
  static constexpr int kFrequency = 44100;

  // Decodes a whole MP3 file. On failure: none, and an error naming the clip in the log.
  static std::shared_ptr<AudioClip> FromMp3(std::span<const std::uint8_t> bytes, std::string name);

  // Interleaved samples in -1..1 (values beyond are clipped), 1 or 2 channels, any rate.
  // On failure (no samples, bad channel count or rate): none, and an error in the log.
  static std::shared_ptr<AudioClip> FromSamples(std::span<const float> interleaved, int channels,
                                                int frequency, std::string name);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  int Channels() const { return pcm_->channels; }
  int Frequency() const { return kFrequency; }
  // Sample frames per channel.
  std::int64_t Samples() const { return pcm_->frames; }
  // Seconds at pitch 1.
  float Length() const { return static_cast<float>(static_cast<double>(pcm_->frames) / kFrequency); }

  // Sample value in -1..1 of a frame and channel; 0 outside the clip.
  float SampleAt(std::int64_t frame, int channel) const;

  const std::shared_ptr<const PcmData>& Pcm() const { return pcm_; }

 private:
  AudioClip(std::shared_ptr<const PcmData> pcm, std::string name);

  std::shared_ptr<const PcmData> pcm_;
  std::string name_;
};

}  // namespace engine
