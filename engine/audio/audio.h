#pragma once
// The world's sound: the mixer every audio source plays through and the device it feeds. The mixer
// takes the sources' state once, at the end of every frame, so only a frame's final state is heard.

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null_audio_device.h"
#include "engine/scene/world.h"

namespace engine {

// A world service (World::Service<Audio>()). It starts on the null device, which mixes into memory
// as the frame clock moves, so tests, headless runs and automation hear exactly what a child would;
// the app asks for the platform's output with UseSdlDevice(). Sound follows real time: the time
// scale never slows or stops it (pitch is the source's own setting).
class Audio {
 public:
  // Within the end of the frame, after every other hook there, so nothing changes after the commit.
  static constexpr int kHookOrder = 1000;

  explicit Audio(World& world);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  Mixer& mixer() { return mixer_; }
  const Mixer& mixer() const { return mixer_; }

  // Sound through the platform's default output from the next frame on. False, with a warning in
  // the log and a null device that keeps only the events, when no output opens. The null device's
  // record ends here.
  bool UseSdlDevice();
  // A fresh null device, for the start of a run: its clock starts at 0, so once sound has been
  // mixed its times no longer match the events' (use nullDevice()->Clear() to start a record).
  // With keepOutput false it keeps only the events, so a long headless run does not grow by the
  // mixed sound (about 350 kB a second).
  void UseNullDevice(bool keepOutput = true);
  bool usingSdlDevice() const { return nullDevice_ == nullptr; }

  // What was heard, while the null device is in use (none on the SDL device): every start, stop,
  // end, pause and resume with its clip name, device time and volume, and the mixed sound.
  NullAudioDevice* nullDevice() const { return nullDevice_; }

  // The listener's volume, 0..1, multiplying every source (AudioListener::volume is this).
  float masterVolume() const { return mixer_.MasterVolume(); }
  void SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }

 private:
  void EndOfFrame();

  World& world_;
  Mixer mixer_;
  // Declared after the mixer so it goes first: a device must never outlive its mixer's lock use.
  std::unique_ptr<AudioDevice> device_;
  NullAudioDevice* nullDevice_ = nullptr;
  World::HookId hook_;
};

}  // namespace engine
