/*
 * Keeps a source's settings in the component and mirrors them to a voice in the world's mixer.
 * Setters store the value first and pass it on if the Audio has been found, so settings made
 * earlier are not lost: Voice() copies them when it creates the voice. Play, PlayOneShot and the
 * position setters create the voice on need, while the other calls leave a missing one alone,
 * since the mixer ignores an invalid id.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// audio_ and voice_ keep their defaults, so the copy makes a voice of its own on first need.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      Tweenable(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { ReleaseVoice(); }

Mixer* AudioSource::mixer() const { return audio_ != nullptr ? &audio_->mixer() : nullptr; }

VoiceId AudioSource::Voice() {
  if (audio_ == nullptr) {
    audio_ = &world().Service<Audio>();
  }
  Mixer& m = audio_->mixer();
  // True for a source that never had a voice and also after ReleaseVoice, as both leave generation
  // 0.
  if (!m.IsValid(voice_)) {
    voice_ = m.CreateVoice();
    m.SetClip(voice_, clip_);
    m.SetVolume(voice_, volume_);
    m.SetPitch(voice_, pitch_);
    m.SetLoop(voice_, loop_);
    m.SetMute(voice_, mute_);
  }
  return voice_;
}

// Runs from OnDestroy and again from the destructor; the cleared id makes the second call
// harmless. audio_ stays set, so the Audio must outlive the component.
void AudioSource::ReleaseVoice() {
  if (Mixer* m = mixer()) {
    m->DestroyVoice(voice_);
  }
  voice_ = {};
}

bool AudioSource::CanPlay() const {
  // Before its first wake, within a scene being built, it may already play.
  return isActiveAndEnabled() || (!awakened() && enabled() && object().activeInHierarchy());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  if (Mixer* m = mixer()) {
    m->SetClip(voice_, clip_);
  }
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, so a non-finite value leaves the old volume in place.
  if (!std::isfinite(volume)) {
    return;
  }
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (Mixer* m = mixer()) {
    m->SetVolume(voice_, volume_);
  }
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) {
    return;
  }
  pitch_ = std::clamp(pitch, 0.f, Mixer::kMaxPitch);
  if (Mixer* m = mixer()) {
    m->SetPitch(voice_, pitch_);
  }
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (Mixer* m = mixer()) {
    m->SetLoop(voice_, loop_);
  }
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (Mixer* m = mixer()) {
    m->SetMute(voice_, mute_);
  }
}

void AudioSource::Play() {
  if (!CanPlay()) {
    log::Warning("Cannot play a disabled audio source ('" + object().Path() + "')");
    return;
  }
  const VoiceId voice = Voice();
  audio_->mixer().Play(voice);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!CanPlay()) {
    log::Warning("Cannot play a disabled audio source ('" + object().Path() + "')");
    return;
  }
  const VoiceId voice = Voice();
  audio_->mixer().PlayOneShot(voice, clip, volumeScale);
}

void AudioSource::Pause() {
  if (Mixer* m = mixer()) {
    m->Pause(voice_);
  }
}

void AudioSource::UnPause() {
  if (!CanPlay()) {
    return;
  }
  if (Mixer* m = mixer()) {
    m->UnPause(voice_);
  }
}

void AudioSource::Stop() {
  if (Mixer* m = mixer()) {
    m->Stop(voice_);
  }
}

bool AudioSource::isPlaying() const {
  const Mixer* m = mixer();
  return m != nullptr && m->IsPlaying(voice_);
}

float AudioSource::time() const {
  const Mixer* m = mixer();
  return m != nullptr ? m->Time(voice_) : 0.f;
}

void AudioSource::SetTime(float seconds) {
  // The component has no copy of the position, so a voice must exist to hold it until Play.
  const VoiceId voice = Voice();
  audio_->mixer().SetTime(voice, seconds);
}

std::int64_t AudioSource::timeSamples() const {
  const Mixer* m = mixer();
  return m != nullptr ? m->TimeSamples(voice_) : 0;
}

void AudioSource::SetTimeSamples(std::int64_t frames) {
  const VoiceId voice = Voice();
  audio_->mixer().SetTimeSamples(voice, frames);
}

bool AudioSource::ReadTweenProp(Prop prop, Vec4& value) const {
  if (prop != Prop::Volume) {
    return false;
  }
  value = Vec4(volume_, 0, 0, 0);
  return true;
}

// The value passes through SetVolume, so a tween that overshoots 1 is clamped.
void AudioSource::WriteTweenProp(Prop prop, const Vec4& value) {
  if (prop == Prop::Volume) {
    SetVolume(value.x);
  }
}

void AudioSource::Awake() { Voice(); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip_ != nullptr) {
    Play();
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoice(); }

}  // namespace engine
