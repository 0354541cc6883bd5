// Start-up of the real app headless on SDL's software renderer: the wall time from nothing to the
// first drawn frame, and the frames and CPU time until the intro's start button can be tapped (the
// 72 listings read one at a time). Every iteration starts on a fresh, empty persistent folder.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/files/paths.h"
#include "engine/input/input.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/world.h"
#include "engine/testing/source_folder.h"
#include "engine/ui/ui_inspect.h"
#include "engine/window/run_loop.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrameSeconds = 1.f / 60;
// At 1/60 s a frame this gives up after 3000 / 60 = 50 seconds of app time, so a button that never
// becomes tappable cannot hang the run.
constexpr int kFrameLimit = 3000;

std::string DataFolder() {
  engine::testing::UseBuiltInSourceFolder(RAMAT_SOURCE_DIR_DEFAULT);
  return engine::testing::SourceDataFolder();
}

// CPU time of the whole process, so work on other threads counts too and sleeping does not.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_StartupToStartButton(benchmark::State& state) {
  // The last argument, 0, keeps a driver already set in the environment. Both variables must be in
  // place before SDL reads them.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::NullDisplay display(kWidth, kHeight);
  // The current display is a pointer to this local, so both ways out of the function reset it to
  // nullptr.
  engine::Display::SetCurrent(&display);
  auto renderer = engine::SdlRenderer::CreateOffscreen(kWidth, kHeight);
  if (renderer == nullptr) {
    state.SkipWithError("no SDL software renderer");
    engine::Display::SetCurrent(nullptr);
    return;
  }
  engine::Paths::SetShippedDataFolder(DataFolder());
  const auto persistent = std::filesystem::temp_directory_path() / "ramat-startup-bench";

  double firstFrameMs = 0;
  double frames = 0;
  double cpuMs = 0;
  for (auto _ : state) {
    // Wiping the folder comes before the two clocks are read, so it adds to the benchmark's own
    // time but to none of the counters.
    std::filesystem::remove_all(persistent);
    std::filesystem::create_directories(persistent);
    engine::Paths::SetPersistentFolder(persistent.string());

    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    int frame = 0;
    {
      // This scope destroys the loop, then the world it refers to, before the next iteration wipes
      // the folder. The teardown comes after the CPU reading, so cpu_ms_to_start leaves it out.
      engine::World world;
      engine::RunLoop loop(world, *renderer, nullptr, {.fixedFrameSeconds = kFrameSeconds});
      world.Service<engine::Input>();
      world.Service<engine::Audio>().UseNullDevice(false);
      app::RegisterScenes(world);
      world.LoadSceneNow(0);
      loop.RunFrame(kFrameSeconds);
      ++frame;
      firstFrameMs +=
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
      // Looks the button up again on every call, since it may not exist yet; nullptr counts as not
      // ready.
      const auto ready = [&world] {
        const engine::Object* start = world.Find("UI Root/Intro/Content/ButtonStart");
        return start != nullptr && engine::IsTappable(*start);
      };
      while (!ready() && frame < kFrameLimit) {
        loop.RunFrame(kFrameSeconds);
        ++frame;
      }
      cpuMs += (CpuSeconds() - cpuStart) * 1000;
      if (frame >= kFrameLimit) state.SkipWithError("the start button never came");
    }
    frames += frame;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = firstFrameMs / n;
  state.counters["frames_to_start"] = frames / n;
  state.counters["cpu_ms_to_start"] = cpuMs / n;
  std::filesystem::remove_all(persistent);
  engine::Paths::SetPersistentFolder("");
  engine::Display::SetCurrent(nullptr);
}
// Fixes the count at five launches instead of letting the library choose one. The counters are
// means: 3000 frames over the five would show as 600.
BENCHMARK(BM_StartupToStartButton)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
