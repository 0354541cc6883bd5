#include "foundation/extensions/audio_source_extensions.h"

#include <utility>

engine::TweenRef AudioSourceExtensions::FadeIn(engine::AudioSource& source, float duration, float volume,
                                               bool realtime, std::function<void()> onComplete) {
  return Fade(source, duration, volume, realtime, std::move(onComplete));
}

engine::TweenRef AudioSourceExtensions::FadeOut(engine::AudioSource& source, float duration, float volume,
                                                bool realtime, std::function<void()> onComplete) {
  return Fade(source, duration, volume, realtime, std::move(onComplete));
}

engine::TweenRef AudioSourceExtensions::Fade(engine::AudioSource& source, float duration, float volume,
                                             bool realtime, std::function<void()> onComplete) {
  if (engine::Tween::CountOn(source) == 1) {
    engine::TweenRef running = engine::Tween::FirstOn(source);
    engine::TweenCallbacks callbacks;
    callbacks.onComplete = std::move(onComplete);
    running.Reset(duration, volume, engine::Ease::OutQuad, std::move(callbacks)).Unscaled(realtime);
    return running;
  }
  engine::TweenRef tween =
      engine::Tween::To(source, engine::Prop::Volume, volume, duration).Unscaled(realtime);
  if (onComplete) tween.OnComplete(std::move(onComplete));
  return tween;
}
