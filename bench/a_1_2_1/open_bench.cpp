// Opening the alphabet board from the shell, headless on the null devices: from the activity selector's
// second tap on the tile (LoadActivity) to the activity's start operation (every clip and picture
// loaded), and on to the built board. Reports the frames and the CPU time of that stretch, and the
// process's peak resident memory once the board runs ("peak_rss_MB").
//
// The shipped data folder is $RAMAT_SOURCE_DIR/data, else ./data.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "activities/letters/a_1_2_1/scene.h"
#include "app/scenes.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/files/paths.h"
#include "engine/testing/world.h"
#include "framework/logic/activity_controller.h"

namespace {

using Common::Logic::ActivityController;

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

std::string DataFolder() {
  const char* root = std::getenv("RAMAT_SOURCE_DIR");
  return root != nullptr ? std::string(root) + "/data" : std::string("data");
}

template <class Done>
int StepUntil(engine::testing::World& world, Done done, int limit = 3000) {
  int frames = 0;
  while (!done() && frames < limit) {
    world.Step();
    ++frames;
  }
  return frames;
}

void BM_OpenAlphabetBoard(benchmark::State& state) {
  const auto persistent = std::filesystem::temp_directory_path() / "ramat-bench-a_1_2_1";
  engine::NullDisplay display(1280, 720);
  engine::Display::SetCurrent(&display);
  engine::Paths::SetShippedDataFolder(DataFolder());
  double loadFrames = 0;
  double boardFrames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(persistent);
    std::filesystem::create_directories(persistent);
    engine::Paths::SetPersistentFolder(persistent.string());
    {
      engine::testing::World world;
      app::RegisterScenes(world.world());
      world->LoadSceneNow(0);
      StepUntil(world, [] {
        const ActivityController* c = ActivityController::Instance();
        return c != nullptr && c->Loaded();
      });
      ActivityController& controller = *ActivityController::Instance();
      ActivityController::SetCurrentLevel(2);
      controller.SetCurrentActivityData(controller.GetActivityData(1, 2, 1));
      state.ResumeTiming();

      controller.LoadActivity(a_1_2_1::kActivity.Scene());
      loadFrames += StepUntil(world, [&] {
        const auto* activity = world->FindObjectOfType<a_1_2_1::Logic::Activity_1_2_1>();
        return activity != nullptr && activity->Loaded();
      });
      boardFrames += StepUntil(world, [&] {
        const auto* activity = world->FindObjectOfType<a_1_2_1::Logic::Activity_1_2_1>();
        return activity != nullptr && !activity->AlphabetCharList().empty();
      });

      state.PauseTiming();
      state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    }
    state.ResumeTiming();
  }
  state.counters["frames_to_start"] = benchmark::Counter(loadFrames, benchmark::Counter::kAvgIterations);
  state.counters["frames_to_board"] =
      benchmark::Counter(loadFrames + boardFrames, benchmark::Counter::kAvgIterations);
  engine::Display::SetCurrent(nullptr);
  std::filesystem::remove_all(persistent);
}

BENCHMARK(BM_OpenAlphabetBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
