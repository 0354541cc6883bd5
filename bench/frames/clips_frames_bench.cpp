// The cost of a frame of activity 2.1.3 while its four clips play, from the real shell at 1280x720 on
// SDL's software renderer drawing offscreen: CPU milliseconds of the main thread per frame (p50, p99,
// max), every frame drawn, as the clip changes its picture 15 times a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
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

void BM_ClipsPlaying(benchmark::State& state) {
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
    const std::string root = "Activity_2_1_3/UI/";
    const std::string tile = "UI Root/ActivitySelector/Tiles/a_2_1_3";
    bool ready = shell.GoTo(bench::ShellScreen::ActivitySelector) && shell.Tap(tile) && shell.RunSeconds(1) &&
                 shell.Tap(tile) && shell.WaitTappable(root + "LeftGrid/Clip1", 30);
    const char* clips[] = {"LeftGrid/Clip1", "LeftGrid/Clip2", "RightGrid/Clip4", "RightGrid/Clip6"};
    for (int i = 0; ready && i < 4; ++i)
      ready = shell.DragTo(root + clips[i], root + "Slots/Slot" + std::to_string(i + 1)) &&
              shell.RunSeconds(0.3f);
    ready = ready && shell.WaitTappable(root + "ButtonPlay", 5) && shell.Tap(root + "ButtonPlay");
    if (!ready) {
      state.SkipWithError("the road to the playing clips failed");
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

// Three seconds of the four clips (about 3.5 s long together).
BENCHMARK(BM_ClipsPlaying)->Iterations(180)->Unit(benchmark::kMillisecond);

}  // namespace
