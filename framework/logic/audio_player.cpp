/*
 * Drives one audio source as a tape deck and keeps its buttons in step with the sound. Init
 * readies a clip, and both arrows go through Move, which ends in Play. Play starts a timed wait
 * that calls Stop when the clip has run out; a later operation cancels that wait before it can act
 * on the wrong clip. The pausing_ flag is shared by Play, Pause, Stop and Move and tells a clip
 * still fading out from one at rest.
 */
#include "framework/logic/audio_player.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "foundation/extensions/audio_source_extensions.h"

namespace Common::Logic {

namespace {
constexpr const char* kWaitEndAudio = "WaitEndAudio";
}  // namespace

// Buttons are kept as component handles, so one destroyed later reads as null and GetButton passes
// over it. GetButton casts each handle back to the button interface.
void AudioPlayer::Awake() {
  buttons.clear();
  for (auto* button : object().GetComponentsInChildren<IPlayerButton>(true)) {
    buttons.emplace_back(dynamic_cast<engine::Component*>(button));
  }
}

IPlayerButton* AudioPlayer::GetButton(ControlType type) const {
  for (const auto& handle : buttons) {
    if (auto* button = dynamic_cast<IPlayerButton*>(handle.Get());
        button != nullptr && button->Type() == type) {
      return button;
    }
  }
  return nullptr;
}

AudioPlayer::ClipPtr AudioPlayer::GetClip(int index) const {
  if (index < 0 || index >= ClipCount()) return nullptr;
  return clips[static_cast<std::size_t>(index)];
}

void AudioPlayer::SetClip(int index) { SetClip(GetClip(index)); }

void AudioPlayer::SetClip(ClipPtr clip) {
  currentClip = std::move(clip);
  if (auto* source = musicSource.Get()) source->SetClip(currentClip);
}

void AudioPlayer::SetButtonEnabled(ControlType type, bool enabled) {
  if (auto* button = GetButton(type)) button->SetIsEnabled(enabled);
}

void AudioPlayer::Init(int index) {
  SetClip(index);
  if (auto* play = GetButton(ControlType::Play)) play->Blink(blinkScale(), -1);
  SetButtonEnabled(ControlType::Play, true);
  SetButtonEnabled(ControlType::Pause, false);
  SetButtonEnabled(ControlType::Stop, false);
  SetButtonEnabled(ControlType::Rewind, true);
  SetButtonEnabled(ControlType::Forward, true);
  StopCoroutine(kWaitEndAudio);
}

void AudioPlayer::Play() {
  if (auto* source = musicSource.Get()) {
    // Playing a source that still sounds restarts it, which is right after a stop but not while a
    // pause fades out: then the clip simply carries on, and the fade-in below takes the fade over.
    if (!(pausing_ && source->isPlaying())) source->Play();
    AudioSourceExtensions::FadeIn(*source, fadeAnimTime, 1.f, true);
  }
  pausing_ = false;
  SetButtonEnabled(ControlType::Play, false);
  SetButtonEnabled(ControlType::Pause, true);
  SetButtonEnabled(ControlType::Stop, true);
  // Play can be called while an earlier wait still runs. Left alive, that wait would stop the deck
  // at the old clip's end time.
  StopCoroutine(kWaitEndAudio);
  StartCoroutine(kWaitEndAudio, WaitEndAudio());
}

void AudioPlayer::Pause() {
  if (auto* source = musicSource.Get()) {
    // The source itself pauses only when the fade has ended, and until then this flag keeps Play
    // from restarting the clip. The callback holds handles because the player or the source may be
    // gone by that time.
    pausing_ = true;
    AudioSourceExtensions::FadeOut(*source, fadeAnimTime, 0.f, true,
                                   [self = engine::Handle<AudioPlayer>(this), sourceRef = musicSource] {
                                     if (auto* player = self.Get()) player->pausing_ = false;
                                     if (auto* s = sourceRef.Get()) s->Pause();
                                   });
  }
  SetButtonEnabled(ControlType::Play, true);
  SetButtonEnabled(ControlType::Pause, false);
  SetButtonEnabled(ControlType::Stop, true);
  StopCoroutine(kWaitEndAudio);
}

void AudioPlayer::Stop() {
  pausing_ = false;
  if (auto* source = musicSource.Get()) {
    AudioSourceExtensions::FadeOut(*source, fadeAnimTime, 0.f, true, [sourceRef = musicSource] {
      if (auto* s = sourceRef.Get()) s->Stop();
    });
  }
  SetButtonEnabled(ControlType::Play, true);
  SetButtonEnabled(ControlType::Pause, false);
  SetButtonEnabled(ControlType::Stop, false);
  StopCoroutine(kWaitEndAudio);
}

void AudioPlayer::Rewind() { Move(-1); }

void AudioPlayer::Forward() { Move(1); }

// With three clips, a step of -1 from 0 gives -1 and wraps to 2, and a step of 1 from 2 gives 3
// and wraps to 0.
void AudioPlayer::Move(int step) {
  currentClipIndex += step;
  if (currentClipIndex < 0) currentClipIndex = ClipCount() - 1;
  if (currentClipIndex >= ClipCount()) currentClipIndex = 0;
  // An empty playlist has no last index to wrap to.
  currentClipIndex = std::max(currentClipIndex, 0);
  if (auto* play = GetButton(ControlType::Play)) play->StopBlink(true);
  SetClip(currentClipIndex);
  StopCoroutine(kWaitEndAudio);
  // A playlist of one clip sets the same clip again, which would resume a paused one; the clip chosen
  // with the arrows always plays from its beginning.
  pausing_ = false;
  if (auto* source = musicSource.Get()) source->Stop();
  Play();
}

// A 30 second clip standing at 12 waits 18 seconds. Without a source or a clip the wait is 0, and
// the deck goes to its stopped state.
engine::Routine AudioPlayer::WaitEndAudio() {
  float remaining = 0;
  if (auto* source = musicSource.Get(); source != nullptr && source->clip() != nullptr) {
    remaining = source->clip()->Length() - source->time();
  }
  co_await engine::WaitRealtime(std::max(remaining, 0.f));
  Stop();
}

}  // namespace Common::Logic
