/*
 * Runs a coroutine that pulses the waves in turn, growing each one while it fades. Play and Stop
 * share isPlaying, which keeps a second Play from starting another sequence. Stop ends the
 * coroutine but touches no tween.
 */
#include "activities/music/a_3_1_2/logic/waves_controller.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_3_1_2::Logic {

namespace {
constexpr const char* kDoPlay = "DoPlay";

void Hide(engine::UISprite& wave) {
  wave.transform().SetLocalScale({WavesController::kHiddenScale, WavesController::kHiddenScale, 1});
  wave.SetAlpha(1);
}
}  // namespace

void WavesController::DoReset() {
  for (const auto& handle : waves) {
    if (auto* wave = handle.Get()) Hide(*wave);
  }
}

void WavesController::Play() {
  if (isPlaying) return;
  isPlaying = true;
  DoReset();
  StartCoroutine(kDoPlay, DoPlay());
}

void WavesController::Stop() {
  isPlaying = false;
  StopCoroutine(kDoPlay);
}

engine::Routine WavesController::DoPlay() {
  std::size_t i = 0;
  while (!waves.empty()) {
    if (auto* wave = waves[i].Get()) {
      // A finished pulse leaves its wave at full scale and alpha 0, so it is put back before it
      // grows again.
      Hide(*wave);
      engine::Tween::To(*wave, engine::Prop::Alpha, 0.f, animTime);
      engine::Tween::To(wave->transform(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, animTime);
    }
    // Three waves at 0.7 s go 0, 1, 2, 0, so each starts again after 2.1 s. A wave that is gone
    // still takes up its turn.
    i = (i + 1) % waves.size();
    co_await engine::WaitSeconds(animTime);
  }
}

}  // namespace a_3_1_2::Logic
