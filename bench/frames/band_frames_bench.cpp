// The cost of a frame of the two music activities that mix several voices at once, from the real shell
// at 1280x720 on SDL's software renderer drawing offscreen: CPU milliseconds of the main thread per
// frame (p50, p99, max), every frame drawn. 3.2.2 while its five tracks play a composed score, the
// cursor sweeping; 3.2.3 while its four voices sing, every mouth moving.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/input/input.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_inspect.h"
#include "shell_driver.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.f / 60;

// From the intro to the activity's tile of level 2, opened, then `road` until what is measured runs.
void MeasurePlaying(benchmark::State& state, const std::string& activity, const std::string& firstTappable,
                    const std::function<bool(bench::ShellDriver&)>& road) {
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
    const std::string level = "UI Root/LevelSelector/Levels/Level2";
    const std::string tile = "UI Root/ActivitySelector/Tiles/" + activity;
    const bool ready = shell.GoTo(bench::ShellScreen::LevelSelector) && shell.Tap(level) &&
                       shell.WaitTappable(tile, 10) && shell.RunSeconds(3) && shell.Tap(tile) &&
                       shell.RunSeconds(1) && shell.Tap(tile) && shell.WaitTappable(firstTappable, 30) &&
                       road(shell);
    if (!ready) {
      state.SkipWithError("the road to the playing activity failed");
    } else {
      std::vector<double> ms;
      for (auto _ : state) {
        const double start = bench::ThreadCpuMs();
        shell.loop().RunFrame(kFrame);
        ms.push_back(bench::ThreadCpuMs() - start);
      }
      state.counters["p50_cpu_ms"] = bench::Percentile(ms, 0.5);
      state.counters["p99_cpu_ms"] = bench::Percentile(ms, 0.99);
      state.counters["max_cpu_ms"] = bench::Percentile(ms, 1.0);
    }
  }
  engine::Display::SetCurrent(nullptr);
}

void BM_BandPlaying(benchmark::State& state) {
  const std::string root = "Activity_3_2_2/UI/";
  MeasurePlaying(state, "a_3_2_2", root + "Palette/View/Tiles/01 - Creator", [&](bench::ShellDriver& shell) {
    bool ok = true;
    for (int k = 0; ok && k < 7; ++k) {
      ok = shell.DragTo(root + "Palette/View/Tiles/0" + std::to_string(k % 4 + 1) + " - Creator",
                        root + "Score/Bar1/Places/Place" + std::to_string(k + 1)) &&
           shell.RunSeconds(0.2f);
    }
    return ok && shell.WaitTappable(root + "ButtonPlay", 5) && shell.Tap(root + "ButtonPlay") &&
           shell.RunSeconds(1);
  });
}

void BM_ChoirSinging(benchmark::State& state) {
  const std::string root = "Activity_3_2_3/UI/Choir/";
  MeasurePlaying(state, "a_3_2_3", root + "Sheep1", [&](bench::ShellDriver& shell) {
    bool ok = true;
    for (int n = 1; ok && n <= 4; ++n)
      ok = shell.Tap(root + "Sheep" + std::to_string(n)) && shell.RunSeconds(0.2f);
    // Every voice has come in by then.
    return ok && shell.RunSeconds(12);
  });
}

// Five seconds of each: the band over two and a half of its windows, the choir all singing.
BENCHMARK(BM_BandPlaying)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChoirSinging)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
