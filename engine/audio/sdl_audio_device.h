#pragma once
// The platform's audio output through SDL: the mixer's stereo floats at 44100 Hz, pulled in blocks
// by SDL's own callback thread; Commit() and ReadBack() take SDL's device lock.

#include <SDL_audio.h>

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

// Supports: one output device, the system default, in SDL's format of choice (SDL converts).
// Does not: capture, choose a device, or report the latency between mixing and hearing.
class SdlAudioDevice : public AudioDevice {
 public:
  // Opens and starts the default output. None, with a warning in the log, when there is none (the
  // caller plays on silently).
  static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer);
  ~SdlAudioDevice() override;

  // The platform pulls sound at its own pace; the game clock does not drive it.
  void Advance(double) override {}

 protected:
  void Lock() override;
  void Unlock() override;

 private:
  explicit SdlAudioDevice(Mixer& mixer);
  static void Callback(void* user, Uint8* stream, int length);

  SDL_AudioDeviceID id_ = 0;
  bool subsystem_ = false;
};

}  // namespace engine
