// Opening every activity of the scene table from the real shell, headless on the null devices:
// from the activity selector's second tap on the tile (LoadActivity) to the activity's start (its
// loading chain over, every picture and clip loaded). For each activity it reports the frames and the
// CPU time of that stretch, the files read on the way, and the process's peak resident memory once the
// activity has started.
//
// Each opening runs in a process of its own (this program again, with --child a_C_L_A), so one
// activity's memory never counts for the next. It opens every activity of the table (or only the one
// --activity names) --runs times (default 3) and prints one line per activity: the frames and files
// of the first run (every run gives the same), the median CPU time, the largest peak.
//
//   build/debug/bench/bench_open [--runs N] [--activity a_1_2_1]
//
// With --in-turn a_1_1_1,a_1_1_2,... it opens those activities one after another in one process, as a
// child would from the selector, leaving each for the selector before the next, and prints the
// resident memory once each has started and once it has been left: what a visit to all of them keeps.
//
// The data is that of the source tree it was built from, or of $RAMAT_SOURCE_DIR when that is set.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/scene/world.h"
#include "engine/testing/source_folder.h"
#include "engine/testing/world.h"
#include "framework/logic/activity.h"
#include "framework/logic/activity_controller.h"

namespace {

using Common::DataModel::ActivityId;
using Common::Logic::ActivityController;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrameSeconds = 1.f / 60;
constexpr int kFrameLimit = 3000;

struct Opening {
  int frames = 0;
  double cpuMs = 0;
  std::uint64_t files = 0;
  double peakRssMb = 0;
};

double CpuMs() { return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

std::optional<ActivityId> Find(std::string_view folder) {
  for (const app::ActivityScene& scene : app::ActivityScenes()) {
    if (scene.activity.Folder() == folder) return scene.activity;
  }
  return std::nullopt;
}

// One opening in this process; none (with the reason on standard error) when it cannot be done.
std::optional<Opening> Open(const ActivityId& activity) {
  engine::NullDisplay display(kWidth, kHeight);
  engine::Display::SetCurrent(&display);
  engine::Paths::SetShippedDataFolder(engine::testing::SourceDataFolder());
  const auto persistent =
      std::filesystem::temp_directory_path() / ("ramat-open-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(persistent);
  std::filesystem::create_directories(persistent);
  engine::Paths::SetPersistentFolder(persistent.string());

  std::optional<Opening> result;
  {
    // The game's own log lines stay off the table (the test world captures them).
    engine::testing::World world(kFrameSeconds);
    // Like the game's own headless runs, the sound is mixed but not kept, or it would count as memory.
    world->Service<engine::Audio>().UseNullDevice(false);
    app::RegisterScenes(world.world());
    world->LoadSceneNow(ActivityController::kShellSceneIndex);
    const auto runUntil = [&](auto done) {
      int frames = 0;
      while (!done() && frames < kFrameLimit) {
        world.Step();
        ++frames;
      }
      return done() ? std::optional<int>(frames) : std::nullopt;
    };
    const bool shellReady = runUntil([] {
                              const ActivityController* c = ActivityController::Instance();
                              return c != nullptr && c->Loaded();
                            }).has_value();
    ActivityController* controller = ActivityController::Instance();
    if (!shellReady || controller == nullptr) {
      std::fprintf(stderr, "%s: the shell never read its list\n", activity.Folder().c_str());
    } else {
      // As the activity selector does on the second tap.
      ActivityController::SetCurrentLevel(activity.level);
      controller->SetCurrentActivityData(
          controller->GetActivityData(activity.category, activity.level, activity.id));
      const std::uint64_t filesBefore = engine::Files::ReadCount();
      const double cpuBefore = CpuMs();
      if (!controller->LoadActivity(activity.Scene())) {
        std::fprintf(stderr, "%s: the controller refused to open it\n", activity.Folder().c_str());
      } else if (const auto frames = runUntil([&] {
                   const auto* running = world->FindObjectOfType<Common::Logic::Activity>();
                   return running != nullptr && running->Loaded();
                 })) {
        result = Opening{*frames, CpuMs() - cpuBefore, engine::Files::ReadCount() - filesBefore,
                         PeakResidentMegabytes()};
      } else {
        std::fprintf(stderr, "%s: never started within %d frames\n", activity.Folder().c_str(), kFrameLimit);
      }
    }
  }
  engine::Display::SetCurrent(nullptr);
  std::filesystem::remove_all(persistent);
  return result;
}

// Runs this program on one activity and reads back its line.
std::optional<Opening> OpenInChild(const ActivityId& activity) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  const std::string folder = activity.Folder();
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::execl("/proc/self/exe", "bench_open", "--child", folder.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  ssize_t n = 0;
  while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Opening opening;
  std::istringstream in(output);
  if (!(in >> opening.frames >> opening.cpuMs >> opening.files >> opening.peakRssMb)) return std::nullopt;
  return opening;
}

int Table(int runs, std::string_view only) {
  std::printf("%-10s %8s %10s %8s %14s\n", "activity", "frames", "cpu_ms", "files", "peak_rss_MB");
  int failures = 0;
  for (const app::ActivityScene& scene : app::ActivityScenes()) {
    if (!only.empty() && scene.activity.Folder() != only) continue;
    std::vector<Opening> openings;
    for (int run = 0; run < runs; ++run) {
      if (const auto opening = OpenInChild(scene.activity)) openings.push_back(*opening);
    }
    if (openings.size() != static_cast<std::size_t>(runs)) {
      std::printf("%-10s %s\n", scene.activity.Folder().c_str(), "failed (see above)");
      ++failures;
      continue;
    }
    std::vector<double> cpu;
    double peak = 0;
    for (const Opening& opening : openings) {
      cpu.push_back(opening.cpuMs);
      peak = std::max(peak, opening.peakRssMb);
    }
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-10s %8d %10.1f %8llu %14.1f\n", scene.activity.Folder().c_str(), openings.front().frames,
                cpu[cpu.size() / 2], static_cast<unsigned long long>(openings.front().files), peak);
  }
  return failures == 0 ? 0 : 1;
}

// Every activity of `folders` opened and left in turn in this process.
int InTurn(const std::vector<std::string>& folders) {
  std::vector<ActivityId> activities;
  for (const std::string& folder : folders) {
    const auto activity = Find(folder);
    if (!activity) {
      std::fprintf(stderr, "%s is not in the scene table\n", folder.c_str());
      return 2;
    }
    activities.push_back(*activity);
  }
  engine::NullDisplay display(kWidth, kHeight);
  engine::Display::SetCurrent(&display);
  engine::Paths::SetShippedDataFolder(engine::testing::SourceDataFolder());
  const auto persistent =
      std::filesystem::temp_directory_path() / ("ramat-open-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(persistent);
  std::filesystem::create_directories(persistent);
  engine::Paths::SetPersistentFolder(persistent.string());
  int failures = 0;
  {
    engine::testing::World world(kFrameSeconds);
    // Like the game's own headless runs, the sound is mixed but not kept, or it would count as memory.
    world->Service<engine::Audio>().UseNullDevice(false);
    app::RegisterScenes(world.world());
    world->LoadSceneNow(ActivityController::kShellSceneIndex);
    const auto runUntil = [&](auto done) {
      for (int frames = 0; !done() && frames < kFrameLimit; ++frames) world.Step();
      return done();
    };
    const bool shellReady = runUntil([] {
      const ActivityController* c = ActivityController::Instance();
      return c != nullptr && c->Loaded();
    });
    ActivityController* controller = ActivityController::Instance();
    if (!shellReady || controller == nullptr) {
      std::fprintf(stderr, "the shell never read its list\n");
      failures = 1;
    } else {
      std::printf("%-10s %14s %14s\n", "activity", "rss_open_MB", "rss_left_MB");
      std::printf("%-10s %14s %14.1f\n", "(shell)", "", ResidentMegabytes());
      for (const ActivityId& activity : activities) {
        ActivityController::SetCurrentLevel(activity.level);
        controller->SetCurrentActivityData(
            controller->GetActivityData(activity.category, activity.level, activity.id));
        const bool started = controller->LoadActivity(activity.Scene()) && runUntil([&] {
                               const auto* running = world->FindObjectOfType<Common::Logic::Activity>();
                               return running != nullptr && running->Loaded();
                             });
        if (!started) {
          std::printf("%-10s %s\n", activity.Folder().c_str(), "failed to start");
          ++failures;
          continue;
        }
        const double open = ResidentMegabytes();
        const bool left = controller->UnloadActivity(ActivityController::ReturnMode::ActivitySelector) &&
                          runUntil([&] { return controller->GetPhase() == ActivityController::Phase::Idle; });
        if (!left) ++failures;
        std::printf("%-10s %14.1f %14.1f\n", activity.Folder().c_str(), open, ResidentMegabytes());
      }
      std::printf("%-10s %14s %14.1f\n", "(peak)", "", PeakResidentMegabytes());
    }
  }
  engine::Display::SetCurrent(nullptr);
  std::filesystem::remove_all(persistent);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  engine::testing::UseBuiltInSourceFolder(RAMAT_SOURCE_DIR_DEFAULT);
  int runs = 3;
  std::string only;
  std::string child;
  std::vector<std::string> inTurn;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--activity" && i + 1 < argc) {
      only = argv[++i];
    } else if (arg == "--child" && i + 1 < argc) {
      child = argv[++i];
    } else if (arg == "--in-turn" && i + 1 < argc) {
      std::istringstream list(argv[++i]);
      for (std::string folder; std::getline(list, folder, ',');) {
        if (!folder.empty()) inTurn.push_back(folder);
      }
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--activity a_C_L_A] [--in-turn a_C_L_A,...]\n", argv[0]);
      return 2;
    }
  }
  if (!inTurn.empty()) return InTurn(inTurn);
  const std::string& wanted = child.empty() ? only : child;
  const auto activity = Find(wanted);
  if (!wanted.empty() && !activity) {
    std::fprintf(stderr, "%s is not in the scene table\n", wanted.c_str());
    return 2;
  }
  if (child.empty()) return Table(runs, only);
  const auto opening = Open(*activity);
  if (!opening) return 1;
  std::printf("%d %.3f %llu %.3f\n", opening->frames, opening->cpuMs,
              static_cast<unsigned long long>(opening->files), opening->peakRssMb);
  return 0;
}
