#pragma once
// A sound player on a scene object: a clip with volume, pitch, loop and mute, played, paused and
// stopped from code, with one-shots beside it. It plays through the world's Audio mixer.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"
#include "engine/tween/tweenable.h"

namespace engine {

class Audio;

// Playback:
// - Play starts the clip from its position (0 unless SetTime moved it), restarts it from the start
//   when it is already playing, and resumes it after Pause. UnPause only resumes.
// - A clip that does not loop ends with isPlaying() false and time() back at 0; the loop flag may
//   change while playing and takes effect at the next end of the clip.
// - A one-shot plays a clip beside the source's own without touching its clip, position or
//   isPlaying(); one-shots overlap, follow the source's volume, pitch, mute and pause, and end with
//   Stop. The caller keeps the one-shot's clip: a one-shot stops when its clip is let go.
// - Setting a different clip stops the source.
// - Every change within a frame meets the mixer together at the end of the frame: play then set
//   another clip, or set volume 0 then play, and nothing is heard.
// - Disabling the source or deactivating its object stops it (one-shots too); a disabled source
//   does not play, and a warning names it. Destroying it silences its voice; destruction comes
//   after the frame's commit, so the sound of that frame is the last heard.
// - The settings belong to the component and can be set and read before it first wakes or while
//   it is inactive; volume is tweenable (Prop::Volume).
// Heard: volume × the listener's master volume (AudioListener::volume), 0 while muted; no position.
class AudioSource : public Cloneable<AudioSource, Behaviour>, public Tweenable {
 public:
  static constexpr std::string_view kTypeName = "engine.AudioSource";
  std::string_view TypeName() const override { return kTypeName; }

  AudioSource() = default;
  // A copy takes the settings, never the voice nor what is playing.
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  // Plays the clip whenever the source becomes enabled (its first activation included). Scenes
  // are code: off unless the builder asks, so no clip set for a click sounds by itself.
  bool playOnAwake = false;

  // The source keeps its clip alive, as a scene keeps what it refers to.
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  // Playback rate, 0..Mixer::kMaxPitch: 2 plays an octave up in half the time; at 0 it holds still.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);  // silent while muted; the position still moves

  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;

  // Play position in seconds of clip time (whole sample frames in timeSamples), updated as the
  // sound is mixed; written values are kept within the clip.
  float time() const;
  void SetTime(float seconds);
  std::int64_t timeSamples() const;
  void SetTimeSamples(std::int64_t frames);

  bool ReadTweenProp(Prop prop, Vec4& value) const override;
  void WriteTweenProp(Prop prop, const Vec4& value) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Enabled on an object active in the hierarchy (also while its scene is still being built).
  bool CanPlay() const;
  // The voice, made on first need (the component may be asked before it wakes).
  VoiceId Voice();
  void ReleaseVoice();
  Mixer* mixer() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
  bool mute_ = false;
  Audio* audio_ = nullptr;
  VoiceId voice_;
};

}  // namespace engine
