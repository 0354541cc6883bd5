// The cost of a frame of the real shell at 1280x720 on SDL's software renderer drawing offscreen
// (headless): the intro, the level selector and an activity selector once their opening
// animations are over, as p50 / p99 / max milliseconds of a frame (events, World::Step with its
// render phase, and the present). And the opening of activity 1.2.1 from its tile's second tap to
// the built board: its frames and the CPU time of its longest frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "shell_driver.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Headless {
  Headless() : display(kWidth, kHeight) {
    engine::Display::SetCurrent(&display);
    renderer = engine::SdlRenderer::CreateOffscreen(kWidth, kHeight);
  }
  ~Headless() { engine::Display::SetCurrent(nullptr); }
  engine::NullDisplay display;
  std::unique_ptr<engine::SdlRenderer> renderer;
};

void ReportFrames(benchmark::State& state, const std::vector<double>& ms) {
  state.counters["p50_ms"] = bench::Percentile(ms, 0.5);
  state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
  state.counters["max_ms"] = bench::Percentile(ms, 1.0);
}

// Arguments: the screen (ShellScreen), and whether every frame is drawn (1) or, as the game runs,
// only the frames that change the picture (0).
void BM_ShellFrame(benchmark::State& state) {
  const auto screen = static_cast<bench::ShellScreen>(state.range(0));
  const bool everyFrame = state.range(1) == 1;
  Headless headless;
  if (headless.renderer == nullptr) {
    state.SkipWithError("no SDL software renderer");
    return;
  }
  bench::ShellDriver shell(*headless.renderer, nullptr);
  if (!shell.GoTo(screen)) {
    state.SkipWithError("the road to the screen failed");
    return;
  }
  shell.world().Service<engine::RenderSystem>().drawPolicy =
      everyFrame ? engine::DrawPolicy::EveryFrame : engine::DrawPolicy::WhenChanged;
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(state.max_iterations));
  int drawn = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    shell.loop().RunFrame(1.f / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    drawn += shell.loop().lastFramePresented() ? 1 : 0;
  }
  ReportFrames(state, ms);
  state.counters["drawn"] = static_cast<double>(drawn) / static_cast<double>(ms.size());
  state.SetLabel(std::string(bench::ScreenName(screen)) + (everyFrame ? ", every frame drawn" : ""));
}
BENCHMARK(BM_ShellFrame)
    ->ArgNames({"screen", "every_frame"})
    ->ArgsProduct({{static_cast<int>(bench::ShellScreen::Intro),
                    static_cast<int>(bench::ShellScreen::LevelSelector),
                    static_cast<int>(bench::ShellScreen::ActivitySelector)},
                   {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// From the second tap on 1.2.1's tile to the board's letters built: frames, and the CPU time of
// each frame (p50 / p99 / max).
void BM_AlphabetBoardOpening(benchmark::State& state) {
  Headless headless;
  if (headless.renderer == nullptr) {
    state.SkipWithError("no SDL software renderer");
    return;
  }
  double frames = 0;
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    auto shell = std::make_unique<bench::ShellDriver>(*headless.renderer, nullptr);
    constexpr std::string_view kTile = "UI Root/ActivitySelector/Tiles/a_1_2_1";
    constexpr std::string_view kStart = "UI Root/Intro/Content/ButtonStart";
    constexpr std::string_view kLevel = "UI Root/LevelSelector/Levels/Level2";
    if (!shell->WaitTappable(kStart, 30) || !shell->Tap(kStart) || !shell->WaitTappable(kLevel, 10) ||
        !shell->Tap(kLevel) || !shell->WaitTappable(kTile, 10) || !shell->RunSeconds(3) ||
        !shell->Tap(kTile) || !shell->RunSeconds(1) || !shell->Tap(kTile)) {
      state.SkipWithError("the road to the tile failed");
      return;
    }
    state.ResumeTiming();
    const auto built = [&shell] {
      const auto* activity = shell->world().FindObjectOfType<a_1_2_1::Logic::Activity_1_2_1>();
      return activity != nullptr && !activity->AlphabetCharList().empty();
    };
    int n = 0;
    while (!built() && n < 3000) {
      const double start = bench::ThreadCpuMs();
      shell->loop().RunFrame(1.f / 60);
      ms.push_back(bench::ThreadCpuMs() - start);
      ++n;
    }
    frames += n;
    state.PauseTiming();
    shell.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  ReportFrames(state, ms);
}
BENCHMARK(BM_AlphabetBoardOpening)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
