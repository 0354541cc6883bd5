#pragma once
// Our own mixer: voices that play clips, mixed in blocks into interleaved stereo floats.
// The game changes voices during a frame; Commit() hands the frame's final state to the mixing side.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice;

// A voice of the mixer: what one audio source plays through. A stale or empty id is harmless:
// setters ignore it and getters read defaults.
struct VoiceId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a voice
  friend bool operator==(VoiceId, VoiceId) = default;
};

// What the mixing side did, reported at Commit() and ReadBack() to the event sink.
struct VoiceEvent {
  enum class Kind { Start, Stop, End, Pause, Resume };
  Kind kind;
  VoiceId voice;
  bool oneShot;
  std::string clipName;
  std::int64_t frame;  // device frame from which it is heard (Start, Resume) or no longer heard
  // The gain heard from then on (Start, Resume) or until then: volume × master volume
  // (× one-shot scale), 0 when muted; a one-shot whose clip is gone reads 0.
  float volume;
  double Seconds() const { return static_cast<double>(frame) / AudioClip::kFrequency; }
};

// A voice heard at the last Commit() or ReadBack(), as Mixer::Sounding() lists it.
struct SoundingVoice {
  VoiceId voice;
  bool oneShot;
  std::string clipName;
  double seconds;  // play position in clip time
  float gain;      // as heard: volume × master volume (× one-shot scale), 0 when muted
};

// Game-side calls (everything but Mix) belong to the game thread. Mix() belongs to the device,
// which may call it from the platform's audio thread; it touches only the mixing side, which
// Commit() and ReadBack() update while the device's lock is held.
//
// Playback follows the sources of a scene: Play restarts a playing voice from the start,
// resumes a paused one, and starts a stopped one from its position (0 unless SetTime moved it).
// A voice that reaches the end of a clip that does not loop stops with its position back at 0.
// Setting a different clip stops the voice. A one-shot plays a clip on a voice without touching
// its clip, position or IsPlaying; one-shots overlap, follow the voice's volume, pitch, mute and
// pause, and end with Stop. A voice whose clip has been destroyed stops at the next commit.
// Getters answer with what the game has set since the last commit, and otherwise with what the
// mixing side had reached at the last Commit() or ReadBack().
class Mixer {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kFrequency = AudioClip::kFrequency;
  static constexpr float kMaxPitch = 3.f;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  VoiceId CreateVoice();
  // Silences it and its one-shots at the next commit; the id is stale at once.
  void DestroyVoice(VoiceId voice);
  bool IsValid(VoiceId voice) const;

  // The voice keeps only a weak reference: the owner of the clip decides when it is destroyed.
  void SetClip(VoiceId voice, const std::shared_ptr<AudioClip>& clip);
  std::shared_ptr<AudioClip> Clip(VoiceId voice) const;  // none once the clip is destroyed

  void Play(VoiceId voice);  // with no clip, only resumes paused one-shots
  void PlayOneShot(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
  void Pause(VoiceId voice);
  // Resumes a paused voice and its paused one-shots; a stopped voice stays stopped.
  void UnPause(VoiceId voice);
  void Stop(VoiceId voice);
  bool IsPlaying(VoiceId voice) const;

  // Play position in seconds of clip time; written values are kept within 0..length.
  float Time(VoiceId voice) const;
  void SetTime(VoiceId voice, float seconds);
  // The same position in whole sample frames, exact for long clips.
  std::int64_t TimeSamples(VoiceId voice) const;
  void SetTimeSamples(VoiceId voice, std::int64_t frames);

  float Volume(VoiceId voice) const;
  void SetVolume(VoiceId voice, float volume);  // 0..1
  float Pitch(VoiceId voice) const;
  // Playback rate, 0..kMaxPitch: 2 halves the duration; at 0 the voice holds still, silent.
  void SetPitch(VoiceId voice, float pitch);
  bool Loop(VoiceId voice) const;
  void SetLoop(VoiceId voice, bool loop);
  bool Mute(VoiceId voice) const;
  void SetMute(VoiceId voice, bool mute);  // silent while muted, the position still moves

  // The listener's volume, 0..1, multiplying every voice.
  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  // Once per frame, after the frame's update: the mixing side takes the final state of every
  // voice, so a state that lived only within the frame is never heard. Reads back first.
  void Commit();
  // Brings positions and ends seen by the game up to date with what has been mixed; the null
  // device calls it after each Advance().
  void ReadBack();

  // Mixes frames of interleaved stereo into out (kChannels × frames floats), overwriting it.
  void Mix(float* out, int frames);

  // Every voice playing on the mixing side (muted ones too, at gain 0) and every one-shot of a voice
  // that is not paused: voices by index, then one-shots in order of start. Clip names are those of
  // the events. For tests and tools; it changes nothing.
  std::vector<SoundingVoice> Sounding() const;

  // Frames mixed so far, as of the last Commit() or ReadBack().
  std::int64_t MixedFrames() const { return mixedFramesSeen_; }

  // Receives every start, stop, end, pause and resume, on the game thread within the device's
  // lock. For tests and tools; leave unset in the app, since each event copies the clip's name.
  void SetEventSink(std::function<void(const VoiceEvent&)> sink) { sink_ = std::move(sink); }

 private:
  friend class AudioDevice;
  enum class State : std::uint8_t { Stopped, Playing, Paused };

  // Game side: what the game has asked for, read back from the mixing side where unchanged.
  struct Source {
    std::uint32_t generation = 0;
    bool alive = false;
    std::weak_ptr<AudioClip> clip;
    bool hasClip = false;
    State state = State::Stopped;
    std::uint64_t position = 0;  // frames in 32.32 fixed point
    bool positionDirty = false;
    bool stateDirty = false;
    bool started = false;  // a start from the position this frame, heard as a new start
    bool oneShotsPaused = false;
    bool stopOneShots = false;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    std::string heardName;  // clip name at the last start, for events
  };

  // Mixing side.
  struct Voice {
    std::uint32_t generation = 0;
    std::shared_ptr<const PcmData> pcm;
    State state = State::Stopped;
    std::uint64_t position = 0;
    std::uint64_t step = std::uint64_t{1} << 32;
    float gain = 1.f;
    bool loop = false;
    bool oneShotsPaused = false;
    bool ended = false;
    std::int64_t endFrame = 0;
  };

  struct OneShot {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::shared_ptr<const PcmData> pcm;
    std::weak_ptr<AudioClip> clip;
    std::string name;
    float scale = 1.f;
    std::uint64_t position = 0;
    bool finished = false;
    bool reported = false;
    std::int64_t endFrame = 0;
  };

  struct PendingOneShot {
    VoiceId voice;
    std::weak_ptr<AudioClip> clip;
    float scale = 1.f;
  };

  Source* Find(VoiceId voice);
  const Source* Find(VoiceId voice) const;
  float Gain(const Source& source) const;
  void Emit(VoiceEvent::Kind kind, VoiceId voice, bool oneShot, const std::string& name, std::int64_t frame,
            float volume);
  void ReadBackLocked();
  void StopOneShotsOf(std::uint32_t index, std::uint32_t generation);
  void MixBlock(float* out, int frames);
  // Const, since a reader too must keep the mixing thread out; the lock is the device's.
  void Lock() const;
  void Unlock() const;

  std::vector<Source> sources_;
  std::vector<std::uint32_t> freeSlots_;
  // Destroyed slots wait for the next commit before reuse, so that it still sees the old voice.
  std::vector<std::uint32_t> releasedSlots_;
  std::vector<PendingOneShot> pendingOneShots_;
  float masterVolume_ = 1.f;
  std::int64_t mixedFramesSeen_ = 0;
  std::function<void(const VoiceEvent&)> sink_;
  AudioDevice* device_ = nullptr;

  std::vector<Voice> voices_;
  std::vector<OneShot> oneShots_;
  std::int64_t mixedFrames_ = 0;
};

}  // namespace engine
