// The cost of a frame of the photo album (8.3.1) while a finger leads its magnifying glass over the
// photo, from the real shell at 1280x720 on SDL's software renderer drawing offscreen: CPU milliseconds
// of the main thread per frame (p50, p99, max), every frame drawn. With the glass's camera drawing
// into its screen-sized texture, and with that camera switched off, so the difference is the target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_inspect.h"
#include "shell_driver.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.f / 60;
const std::string kRoot = "Activity_8_3_1/UI/";

bool OpenAlbum(bench::ShellDriver& shell) {
  const std::string level = "UI Root/LevelSelector/Levels/Level3";
  const std::string tile = "UI Root/ActivitySelector/Tiles/a_8_3_1";
  return shell.GoTo(bench::ShellScreen::LevelSelector) && shell.Tap(level) && shell.WaitTappable(tile, 10) &&
         shell.RunSeconds(3) && shell.Tap(tile) && shell.RunSeconds(1) && shell.Tap(tile) &&
         shell.WaitTappable(kRoot + "Strip/Grid/01 - Creator", 30) && shell.RunSeconds(1);
}

void MagnifierFrames(benchmark::State& state, bool glassCamera) {
  engine::NullDisplay display(kWidth, kHeight);
  engine::Display::SetCurrent(&display);
  auto renderer = engine::SdlRenderer::CreateOffscreen(kWidth, kHeight);
  if (renderer == nullptr) {
    state.SkipWithError("no SDL software renderer");
    engine::Display::SetCurrent(nullptr);
    return;
  }
  {
    bench::ShellDriver shell(*renderer, nullptr);
    engine::Object* frame = nullptr;
    engine::Object* camera = nullptr;
    if (OpenAlbum(shell)) {
      frame = shell.world().Find(kRoot + "Frame");
      camera = shell.world().Find(kRoot + "Glass/ZoomCamera");
    }
    const std::optional<engine::Vec2> centre =
        frame != nullptr ? engine::TouchPointOf(*frame) : std::optional<engine::Vec2>{};
    if (!centre || camera == nullptr) {
      state.SkipWithError("the road to the album failed");
    } else {
      if (!glassCamera) camera->GetComponent<engine::Camera>()->SetEnabled(false);
      auto& input = shell.world().Service<engine::Input>();
      input.InjectTouch(0, engine::TouchPhase::Began, *centre);
      shell.loop().RunFrame(kFrame);
      std::vector<double> ms;
      int step = 0;
      for (auto _ : state) {
        // A slow circle over the photo: the glass and its camera move every frame.
        const float a = static_cast<float>(step++) * 0.05f;
        input.InjectTouch(0, engine::TouchPhase::Moved,
                          {centre->x + 180 * std::cos(a), centre->y + 90 * std::sin(a)});
        const double start = bench::ThreadCpuMs();
        shell.loop().RunFrame(kFrame);
        ms.push_back(bench::ThreadCpuMs() - start);
      }
      input.InjectTouch(0, engine::TouchPhase::Ended, *centre);
      state.counters["p50_cpu_ms"] = bench::Percentile(ms, 0.5);
      state.counters["p99_cpu_ms"] = bench::Percentile(ms, 0.99);
      state.counters["max_cpu_ms"] = bench::Percentile(ms, 1.0);
    }
  }
  engine::Display::SetCurrent(nullptr);
}

void BM_MagnifierDrawing(benchmark::State& state) { MagnifierFrames(state, true); }
void BM_MagnifierCameraOff(benchmark::State& state) { MagnifierFrames(state, false); }

// Three seconds of the glass moving.
BENCHMARK(BM_MagnifierDrawing)->Iterations(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MagnifierCameraOff)->Iterations(180)->Unit(benchmark::kMillisecond);

}  // namespace
