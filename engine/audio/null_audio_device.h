#pragma once
// The audio device of the tests and headless runs: it mixes into memory as the game clock moves
// and keeps what was heard (starts, stops and ends of clips, and the mixed sound) to check.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"

namespace engine {

// Supports: mixing by game time, the event log, the mixed output, peak and RMS over a window.
// Does not: play anything, or take a thread.
class NullAudioDevice : public AudioDevice {
 public:
  // With keepOutput false only the events are kept, for long headless runs.
  explicit NullAudioDevice(Mixer& mixer, bool keepOutput = true);
  ~NullAudioDevice() override;

  // Mixes up to the frame nearest the new clock time, so the frames add up to the clock
  // whatever the step, then brings the mixer's game side up to date.
  void Advance(double seconds) override;

  double Clock() const { return clock_; }
  std::int64_t Frames() const { return frames_; }

  // Every start, stop, end, pause and resume since construction or Clear(), in order.
  const std::vector<VoiceEvent>& Events() const { return events_; }
  // Interleaved stereo from frame OutputStart() on.
  const std::vector<float>& Output() const { return output_; }
  std::int64_t OutputStart() const { return outputStart_; }

  // A mixed sample by device frame; 0 for frames not kept.
  float Sample(std::int64_t frame, int channel) const;
  // Largest magnitude and root mean square of both channels over [from, to) in device seconds,
  // limited to the kept output; 0 for an empty window.
  float Peak(double from, double to) const;
  float Rms(double from, double to) const;

  // Forgets the kept events and output; the clock runs on.
  void Clear();

 private:
  std::span<const float> Window(double from, double to) const;

  bool keepOutput_;
  double clock_ = 0.;
  std::int64_t frames_ = 0;
  std::vector<VoiceEvent> events_;
  std::vector<float> output_;
  std::int64_t outputStart_ = 0;
  std::vector<float> scratch_;
};

}  // namespace engine
