#pragma once
// A small tape deck: a playlist of clips on one music source, with play, pause, stop, rewind (previous
// clip) and forward (next clip) buttons that it enables and disables by its state, fades in and out.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/logic/i_player_button.h"

namespace Common::Logic {

// States: ready (after Init), playing, paused, stopped. The buttons after each operation ("–" unchanged):
//
//   after                 play             pause     stop      rewind    forward
//   Init                  enabled, pulsing disabled  disabled  enabled   enabled
//   Play, Rewind, Forward disabled         enabled   enabled   –         –
//   Pause                 enabled          disabled  enabled   –         –
//   Stop, end of clip     enabled          disabled  disabled  –         –
//
// Fades and the wait for the end of the clip ("WaitEndAudio") run on real time, as the sound does, so
// a time scale of 0 neither holds the music nor leaves the deck believing it still plays. Only one
// "WaitEndAudio" runs at a time: every operation stops it and Play starts it anew. Any button may be
// missing; the deck then does without it.
class AudioPlayer : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.AudioPlayer";
  std::string_view TypeName() const override { return kTypeName; }

  using ControlType = IPlayerButton::ControlType;
  using ClipPtr = std::shared_ptr<engine::AudioClip>;

  // Scene values.
  float fadeAnimTime = 0.5f;
  std::vector<ClipPtr> clips;
  engine::Handle<engine::AudioSource> musicSource;

  // The size of the play button's pulse.
  virtual float blinkScale() const { return 1.2f; }

  float FadeAnimTime() const { return fadeAnimTime; }
  int ClipCount() const { return static_cast<int>(clips.size()); }
  engine::AudioSource* MusicSource() const { return musicSource.Get(); }
  int CurrentClipIndex() const { return currentClipIndex; }
  const ClipPtr& CurrentClip() const { return currentClip; }

  // The first button of that type under the player, or none.
  IPlayerButton* GetButton(ControlType type) const;
  void AddClip(ClipPtr clip) { clips.push_back(std::move(clip)); }
  // None outside the playlist.
  ClipPtr GetClip(int index) const;

  // The clip goes on the music source; the playlist position stays.
  virtual void SetClip(int index);
  virtual void SetClip(ClipPtr clip);
  // The deck's starting state on the clip at `index`.
  virtual void Init(int index);
  virtual void Rewind();
  virtual void Play();
  virtual void Pause();
  virtual void Stop();
  virtual void Forward();

 protected:
  // Creation: every player button under the player, inactive ones included.
  void Awake() override;
  // Waits for the rest of the clip, then stops the deck.
  virtual engine::Routine WaitEndAudio();

  int currentClipIndex = 0;
  ClipPtr currentClip;
  std::vector<engine::Handle<engine::Component>> buttons;

 private:
  void SetButtonEnabled(ControlType type, bool enabled);
  // Steps the playlist position by `step`, wrapping at both ends, and plays that clip from its start.
  void Move(int step);

  // A pause is fading out: the clip still sounds and must carry on, not restart, if played again.
  bool pausing_ = false;
};

}  // namespace Common::Logic
