/*
 * Turns MP3 bytes or float samples into an AudioClip holding 16-bit PCM at the device rate. Both
 * factories check their input, gather interleaved samples at the source's own rate, cut them to
 * whole frames, and pass them through ResampleToDevice before wrapping them in a shared PcmData. A
 * refused input gives a null pointer and one error line naming the clip, never a partly filled
 * clip. A clip that does get made has at least one frame, and the mixer's modulo by clip length
 * relies on that.
 */
#include "engine/audio/audio_clip.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr float kSampleScale = 32768.f;

// Full scale is lopsided in 16 bits, hence the second clamp: 1.0 scales to 32768 and is held to
// 32767, while -1.0 reaches -32768 exactly. 0.5 becomes 16384.
std::int16_t ToSample(float value) {
  if (!(value == value)) {
    return 0;  // NaN
  }
  const float scaled = std::round(std::clamp(value, -1.f, 1.f) * kSampleScale);
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.f, 32767.f));
}

// Linear resampling to the device rate; the clips are short speech, notes and songs, where
// linear interpolation is good enough and keeps decoding cheap.
std::vector<std::int16_t> ResampleToDevice(const std::vector<std::int16_t>& in, int channels,
                                           std::int64_t inFrames, int rate) {
  if (rate == AudioClip::kFrequency) {
    return in;
  }
  // Rounded to the nearest frame: 100 frames at 22050 Hz give 200. The floor of 1 keeps a tiny
  // clip at a very high rate from becoming empty.
  const std::int64_t outFrames =
      std::max<std::int64_t>(1, (inFrames * AudioClip::kFrequency + rate / 2) / rate);
  std::vector<std::int16_t> out(static_cast<std::size_t>(outFrames * channels));
  for (std::int64_t i = 0; i < outFrames; ++i) {
    // Output frame i lies at i * rate / 44100 in the input, kept as an integer so that long clips
    // do not drift. At 22050 Hz, frame 3 gives 66150: input frame 1 and a fraction of 0.5, halfway
    // to frame 2.
    const std::int64_t num = i * rate;
    const std::int64_t i0 = std::min(num / AudioClip::kFrequency, inFrames - 1);
    // At the end both indexes stop at the last frame, so the tail repeats it instead of reading
    // past the input.
    const std::int64_t i1 = std::min(i0 + 1, inFrames - 1);
    const float frac =
        static_cast<float>(num % AudioClip::kFrequency) / static_cast<float>(AudioClip::kFrequency);
    for (int c = 0; c < channels; ++c) {
      const float a = in[static_cast<std::size_t>(i0 * channels + c)];
      const float b = in[static_cast<std::size_t>(i1 * channels + c)];
      out[static_cast<std::size_t>(i * channels + c)] =
          static_cast<std::int16_t>(std::lround(a + (b - a) * frac));
    }
  }
  return out;
}

// Owns the decoder handle, so each early return in FromMp3 releases it.
struct Mpg123Handle {
  mpg123_handle* handle = nullptr;
  ~Mpg123Handle() {
    if (handle != nullptr) {
      mpg123_close(handle);
      mpg123_delete(handle);
    }
  }
};

// The library is started once, on the first call, and the result is kept: a failed start is not
// tried again.
bool InitMpg123() {
  static const bool ok = mpg123_init() == MPG123_OK;
  return ok;
}

void LogFailure(const std::string& name, std::string_view reason) {
  log::Error("Cannot decode audio clip \"" + name + "\": " + std::string(reason));
}

}  // namespace

AudioClip::AudioClip(std::shared_ptr<const PcmData> pcm, std::string name)
    : pcm_(std::move(pcm)), name_(std::move(name)) {}

float AudioClip::SampleAt(std::int64_t frame, int channel) const {
  if (frame < 0 || frame >= pcm_->frames || channel < 0 || channel > 1) {
    return 0.f;
  }
  // A mono clip answers for channel 1 with its one channel.
  const int c = std::min(channel, pcm_->channels - 1);
  return static_cast<float>(pcm_->samples[static_cast<std::size_t>(frame * pcm_->channels + c)]) /
         kSampleScale;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> interleaved, int channels,
                                                  int frequency, std::string name) {
  if (channels != 1 && channels != 2) {
    LogFailure(name, "it has " + std::to_string(channels) + " channels; 1 or 2 are supported");
    return nullptr;
  }
  if (frequency <= 0) {
    LogFailure(name, "its rate " + std::to_string(frequency) + " is not positive");
    return nullptr;
  }
  // Division drops an incomplete last frame: 5 stereo values make 2 frames, and the fifth is
  // ignored.
  const auto frames = static_cast<std::int64_t>(interleaved.size()) / channels;
  if (frames == 0) {
    LogFailure(name, "it has no samples");
    return nullptr;
  }
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
  std::transform(interleaved.begin(), interleaved.begin() + static_cast<std::ptrdiff_t>(samples.size()),
                 samples.begin(), ToSample);
  auto pcm = std::make_shared<PcmData>();
  pcm->samples = ResampleToDevice(samples, channels, frames, frequency);
  pcm->channels = channels;
  pcm->frames = static_cast<std::int64_t>(pcm->samples.size()) / channels;
  // The constructor is private, so std::make_shared cannot reach it.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(pcm), std::move(name)));
}

std::shared_ptr<AudioClip> AudioClip::FromMp3(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.empty()) {
    LogFailure(name, "the file is empty");
    return nullptr;
  }
  if (!InitMpg123()) {
    LogFailure(name, "the MP3 decoder did not start");
    return nullptr;
  }
  int err = MPG123_OK;
  Mpg123Handle mh{mpg123_new(nullptr, &err)};
  if (mh.handle == nullptr) {
    LogFailure(name, mpg123_plain_strerror(err));
    return nullptr;
  }
  mpg123_param(mh.handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.);
  // 16-bit output at the file's own rate, mono or stereo as the file is; we resample after.
  mpg123_format_none(mh.handle);
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  // Each rate the decoder knows is allowed with signed 16-bit output alone, which is what lets the
  // read buffer be an array of int16_t.
  for (std::size_t i = 0; i < rateCount; ++i) {
    mpg123_format(mh.handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  // The whole file is fed at once, so a later request for more input can only mean that the bytes
  // have run out.
  if (mpg123_open_feed(mh.handle) != MPG123_OK ||
      mpg123_feed(mh.handle, bytes.data(), bytes.size()) != MPG123_OK) {
    LogFailure(name, mpg123_strerror(mh.handle));
    return nullptr;
  }

  std::vector<std::int16_t> samples;
  long rate = 0;
  int channels = 0;
  std::int16_t buffer[4608];
  for (;;) {
    std::size_t done = 0;
    const int ret = mpg123_read(mh.handle, buffer, sizeof buffer, &done);
    if (ret == MPG123_NEW_FORMAT) {
      long newRate = 0;
      int newChannels = 0;
      int encoding = 0;
      mpg123_getformat(mh.handle, &newRate, &newChannels, &encoding);
      // A repeated header with the same format is accepted; a real change is refused because one
      // clip has a single rate and channel count.
      if (!samples.empty() && (newRate != rate || newChannels != channels)) {
        LogFailure(name, "its format changes within the file");
        return nullptr;
      }
      rate = newRate;
      channels = newChannels;
      continue;
    }
    // The count is in bytes. Samples are appended before the result is examined, since the call
    // that reports the end may still deliver the last ones.
    samples.insert(samples.end(), buffer, buffer + done / sizeof(std::int16_t));
    if (ret == MPG123_OK) {
      continue;
    }
    if (ret == MPG123_NEED_MORE || ret == MPG123_DONE) {
      break;
    }
    LogFailure(name, mpg123_strerror(mh.handle));
    return nullptr;
  }
  // Bytes in which no format was found leave channels and rate at 0 and end up here.
  if (channels < 1 || channels > 2 || rate <= 0 || samples.size() < static_cast<std::size_t>(channels)) {
    LogFailure(name, "no MPEG audio was found in it");
    return nullptr;
  }
  const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
  samples.resize(static_cast<std::size_t>(frames * channels));
  auto pcm = std::make_shared<PcmData>();
  pcm->samples = ResampleToDevice(samples, channels, frames, static_cast<int>(rate));
  pcm->channels = channels;
  pcm->frames = static_cast<std::int64_t>(pcm->samples.size()) / channels;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(pcm), std::move(name)));
}

}  // namespace engine
