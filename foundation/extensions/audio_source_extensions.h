#pragma once
// Fades of an audio source's volume by tween. A fade started while exactly one tween runs on the
// source takes that tween over with its own target, duration and callback, so a fade-out replaces a
// running fade-in instead of fighting it; the replaced callback is never called.

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

struct AudioSourceExtensions {
  // The three behave the same: "volume" to `volume` over `duration` seconds (on real time when
  // `realtime`, so a time scale of 0 does not hold it), then `onComplete` when given.
  static engine::TweenRef FadeIn(engine::AudioSource& source, float duration, float volume,
                                 bool realtime = false, std::function<void()> onComplete = nullptr);
  static engine::TweenRef FadeOut(engine::AudioSource& source, float duration, float volume,
                                  bool realtime = false, std::function<void()> onComplete = nullptr);
  static engine::TweenRef Fade(engine::AudioSource& source, float duration, float volume,
                               bool realtime = false, std::function<void()> onComplete = nullptr);
};
