/*
 * Taps, drags and waits here reach the app as touches injected into the world's Input service,
 * which the run loop's next frame then picks up. The waits count simulated frames of 1/60 s, not
 * wall-clock time, so a slow machine gets as many frames as a fast one. GoTo chains these steps
 * from a freshly built driver, and a false from one of them ends the road. The measuring functions
 * keep no state of their own: they read /proc, the CPU clocks or the values they are given.
 */
#include "shell_driver.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/files/paths.h"
#include "engine/input/input.h"
#include "engine/testing/source_folder.h"
#include "engine/ui/ui_inspect.h"

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

// The field is compared with a whole token, so it must carry its colon, as "VmRSS:" does. The
// kernel gives kilobytes: 204800 comes back as 200. A field that isn't found gives 0.
double StatusMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    // Drops the rest of the line, or its values would be read as keys.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

std::string_view ScreenName(ShellScreen screen) {
  switch (screen) {
    case ShellScreen::Intro:
      return "intro";
    case ShellScreen::LevelSelector:
      return "level selector";
    case ShellScreen::ActivitySelector:
      return "activity selector";
    case ShellScreen::AlphabetBoard:
      return "activity 1.2.1";
  }
  // Reached only by a value outside the enumerators, which a cast from an integer argument can
  // make.
  return "";
}

std::string DataFolder() {
  engine::testing::UseBuiltInSourceFolder(RAMAT_SOURCE_DIR_DEFAULT);
  return engine::testing::SourceDataFolder();
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

Resident ResidentParts() {
  Resident parts;
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  std::string mapping;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    if (line.rfind("Rss:", 0) == 0) {
      // stod skips the padding and stops at the unit, so "Rss:   2048 kB" adds 2.
      const double megabytes = std::stod(line.substr(4)) / 1024.0;
      // Tested before the leading slash below, since the driver's libraries are mapped from
      // absolute paths too and would count as other files.
      const bool gl = mapping.find("LLVM") != std::string::npos ||
                      mapping.find("/dri/") != std::string::npos ||
                      mapping.find("libGL") != std::string::npos || mapping.find("mesa") != std::string::npos;
      if (gl) {
        parts.glDriver += megabytes;
      } else if (!mapping.empty() && mapping[0] == '/') {
        parts.otherFiles += megabytes;
      } else {
        parts.anonymous += megabytes;
      }
      continue;
    }
    // A mapping's first line is "start-end perms offset dev inode [path]"; the others "Key: value".
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    // The key lines not wanted here end their first word with a colon; an address range does not.
    if (first.empty() || first.back() == ':') continue;
    std::string skipped;
    for (int field = 0; field < 4; ++field) fields >> skipped;
    std::getline(fields >> std::ws, mapping);
  }
  return parts;
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  // User and system time together, so kernel work done for the process counts as well.
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

ShellDriver::ShellDriver(engine::Renderer& renderer, engine::Window* window) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("ramat-frames-bench-" + std::to_string(::getpid()));
  // The name depends on the process id alone, so drivers in one process must live one after
  // another: a second would wipe the first one's folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  persistent_ = folder.string();
  // Both folders are set before the scene loads, so that loading already finds them.
  engine::Paths::SetShippedDataFolder(DataFolder());
  engine::Paths::SetPersistentFolder(persistent_);
  loop_ = std::make_unique<engine::RunLoop>(world_, renderer, window);
  auto& input = world_.Service<engine::Input>();
  loop_->eventSink = [&input](const SDL_Event& e) { input.Feed(e); };
  world_.Service<engine::Audio>().UseNullDevice(false);
  app::RegisterScenes(world_);
  world_.LoadSceneNow(0);
}

ShellDriver::~ShellDriver() {
  loop_.reset();
  std::filesystem::remove_all(persistent_);
  engine::Paths::SetPersistentFolder("");
}

bool ShellDriver::RunSeconds(float seconds) {
  // Rounds to the nearest frame: 2 s gives 120, and 0.005 s gives none and returns true.
  const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5f);
  for (int i = 0; i < frames; ++i) {
    if (!loop_->RunFrame(kFrameSeconds)) return false;
  }
  return true;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // With 600 values, p 0.5 picks index 300, 0.99 index 593 and 1 index 599. The min below matters
  // only for a p above 1.
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

bool ShellDriver::Tap(std::string_view path) {
  engine::Object* object = world_.Find(path);
  if (object == nullptr || !engine::IsTappable(*object)) return false;
  const auto point = engine::TouchPointOf(*object);
  if (!point) return false;
  auto& input = world_.Service<engine::Input>();
  input.InjectTouch(0, engine::TouchPhase::Began, *point);
  // The press gets a frame of its own before the release, so a tap costs two frames.
  if (!loop_->RunFrame(kFrameSeconds)) return false;
  input.InjectTouch(0, engine::TouchPhase::Ended, *point);
  return loop_->RunFrame(kFrameSeconds);
}

bool ShellDriver::DragTo(std::string_view from, std::string_view to) {
  engine::Object* a = world_.Find(from);
  engine::Object* b = world_.Find(to);
  if (a == nullptr || b == nullptr) return false;
  const std::optional<engine::Vec2> start = engine::TouchPointOf(*a);
  const std::optional<engine::Vec2> end = engine::TouchPointOf(*b);
  if (!start || !end) return false;
  auto& input = world_.Service<engine::Input>();
  input.InjectTouch(0, engine::TouchPhase::Began, *start);
  if (!loop_->RunFrame(kFrameSeconds)) return false;
  for (int i = 1; i <= 8; ++i) {
    // Runs from 1/8 to 1, so at i = 4 the touch is halfway and the last move already lies on the
    // release point.
    const float t = static_cast<float>(i) / 8;
    input.InjectTouch(0, engine::TouchPhase::Moved,
                      {start->x + (end->x - start->x) * t, start->y + (end->y - start->y) * t});
    if (!loop_->RunFrame(kFrameSeconds)) return false;
  }
  input.InjectTouch(0, engine::TouchPhase::Ended, *end);
  return loop_->RunFrame(kFrameSeconds);
}

// Looks before it runs a frame, so an object that is ready costs none. A false means either that
// the time ran out or that the loop stopped.
bool ShellDriver::WaitTappable(std::string_view path, float seconds) {
  for (float waited = 0; waited < seconds; waited += kFrameSeconds) {
    const engine::Object* object = world_.Find(path);
    if (object != nullptr && engine::IsTappable(*object)) return true;
    if (!loop_->RunFrame(kFrameSeconds)) return false;
  }
  return false;
}

bool ShellDriver::GoTo(ShellScreen screen) {
  // The roads of the end-to-end scripts, with the same waits.
  constexpr std::string_view kStart = "UI Root/Intro/Content/ButtonStart";
  if (!WaitTappable(kStart, 30) || !RunSeconds(2)) return false;
  if (screen == ShellScreen::Intro) return true;
  // The board lies behind another level and tile than the plain activity selector stop, so the
  // choice is made before the first tap.
  const bool board = screen == ShellScreen::AlphabetBoard;
  const std::string level =
      board ? "UI Root/LevelSelector/Levels/Level2" : "UI Root/LevelSelector/Levels/Level1";
  if (!Tap(kStart) || !WaitTappable(level, 10) || !RunSeconds(2)) return false;
  if (screen == ShellScreen::LevelSelector) return true;
  const std::string tile =
      board ? "UI Root/ActivitySelector/Tiles/a_1_2_1" : "UI Root/ActivitySelector/Tiles/a_2_1_1";
  if (!Tap(level) || !WaitTappable(tile, 10) || !RunSeconds(3)) return false;
  if (screen == ShellScreen::ActivitySelector) return true;
  // The tile opens on its second tap; the second between them keeps the two apart.
  if (!Tap(tile) || !RunSeconds(1) || !Tap(tile)) return false;
  return WaitTappable("Alphabet Board/Grid/Letter_A", 30) && RunSeconds(2);
}

}  // namespace bench
