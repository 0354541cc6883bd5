#pragma once
// Where the mixer's sound goes: the platform's audio device, or the null device of the tests.
// A device pulls blocks from one mixer and lends the mixer its lock for Commit() and ReadBack().

namespace engine {

class Mixer;

class AudioDevice {
 public:
  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The game clock moved on by seconds. The null device mixes that much sound now; a real
  // device ignores it, since the platform asks for sound at its own pace.
  virtual void Advance(double seconds) = 0;

 protected:
  // Attaches to the mixer; the device must be the mixer's only one.
  explicit AudioDevice(Mixer& mixer);

  // The mixer to pull from; none once the mixer has been destroyed. Read it under Lock().
  Mixer* AttachedMixer() const { return mixer_; }

  // Held while the mixer's game side and mixing side meet. A device whose Mix() calls come
  // from another thread must exclude them here.
  virtual void Lock() {}
  virtual void Unlock() {}

 private:
  friend class Mixer;
  Mixer* mixer_;
};

}  // namespace engine
