// A still shell screen in a real window, as the game runs it: the CPU the whole process takes
// (every thread, the GL driver's included) while the screen stands still, in percent of one core,
// and the resident memory there. Needs a display (an X server; Xvfb will do); skipped without one.
// Argument "renderer": 0 is the game's own choice (SdlRenderer::Create with no driver named), 1 SDL's
// software renderer, 2 OpenGL (both named through SDL_RENDER_DRIVER).
//
//   xvfb-run -s "-screen 0 1280x720x24" build/release/bench/bench_frames --benchmark_filter=Window

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/display/platform.h"
#include "engine/render/sdl_renderer.h"
#include "engine/window/sdl_display.h"
#include "engine/window/window.h"
#include "shell_driver.h"

namespace {

constexpr double kStillSeconds = 5;

void BM_StillScreenInWindow(benchmark::State& state) {
  const auto screen = static_cast<bench::ShellScreen>(state.range(0));
  switch (state.range(1)) {
    case 1:
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      break;
    case 2:
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
      break;
    default:
      SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
      break;
  }
  auto window = engine::Window::Open({.title = "ramat bench", .width = 1280, .height = 720});
  if (window == nullptr || window->videoDriver() == "dummy" || window->videoDriver() == "offscreen") {
    state.SkipWithError("no display to open a window on");
    return;
  }
  engine::SdlDisplay display(*window);
  engine::Display::SetCurrent(&display);
  auto renderer = engine::SdlRenderer::Create(window->sdl(), true);
  if (renderer == nullptr) {
    state.SkipWithError("no renderer for the window");
    engine::Display::SetCurrent(nullptr);
    return;
  }
  {
    bench::ShellDriver shell(*renderer, window.get());
    if (!shell.GoTo(screen)) {
      state.SkipWithError("the road to the screen failed");
    } else {
      double cpuPercent = 0;
      double frames = 0;
      for (auto _ : state) {
        // Runs as the game does, paced by the loop, until a hook asks to quit.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::ProcessCpuSeconds();
        const auto framesStart = shell.loop().frames();
        const auto hook = shell.world().AddHook(engine::Phase::Update, 0, [start] {
          const double elapsed =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          if (elapsed >= kStillSeconds) engine::RequestQuit();
        });
        shell.loop().Run();
        engine::ClearQuitRequest();
        shell.world().RemoveHook(hook);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuPercent += 100 * (bench::ProcessCpuSeconds() - cpuStart) / wall;
        frames += static_cast<double>(shell.loop().frames() - framesStart) / wall;
      }
      const auto n = static_cast<double>(state.iterations());
      state.counters["cpu_percent"] = cpuPercent / n;
      state.counters["fps"] = frames / n;
      state.counters["rss_MB"] = bench::ResidentMegabytes();
      state.counters["peak_rss_MB"] = bench::PeakResidentMegabytes();
      const bench::Resident parts = bench::ResidentParts();
      state.counters["gl_driver_MB"] = parts.glDriver;
      state.counters["other_libs_MB"] = parts.otherFiles;
      state.counters["anon_MB"] = parts.anonymous;
      state.SetLabel(std::string(bench::ScreenName(screen)) + ", " + renderer->driverName());
    }
  }
  renderer.reset();
  engine::Display::SetCurrent(nullptr);
}
BENCHMARK(BM_StillScreenInWindow)
    ->ArgNames({"screen", "renderer"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
