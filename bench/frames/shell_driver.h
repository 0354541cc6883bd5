#pragma once
// Drives the real shell for the frame benchmarks: the app's scenes in a world on a given renderer,
// stepped 1/60 s at a time through a run loop, with taps on objects by path as the automation
// runner makes them, and the roads to the intro, the selectors and activity 1.2.1.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/window/run_loop.h"

namespace engine {
class Window;
}

namespace bench {

enum class ShellScreen { Intro, LevelSelector, ActivitySelector, AlphabetBoard };
std::string_view ScreenName(ShellScreen screen);

// The shipped data folder: $RAMAT_SOURCE_DIR/data, else the source tree's this was built from.
std::string DataFolder();
// The process's resident memory now, and its peak, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
// Where the resident memory is, in megabytes: pages of the GL driver's libraries (Mesa's and LLVM's),
// of every other mapped file (this program, SDL, libc, ...), and anonymous memory (heap, the
// driver's textures and buffers, stacks).
struct Resident {
  double glDriver = 0;
  double otherFiles = 0;
  double anonymous = 0;
};
Resident ResidentParts();
// CPU seconds of the whole process (every thread) so far.
double ProcessCpuSeconds();
// CPU milliseconds of the calling thread so far: a frame's cost, without the audio thread's.
double ThreadCpuMs();
// The value at fraction `p` (0..1) of the sorted values, nearest rank; 0 for none.
double Percentile(std::vector<double> values, double p);

class ShellDriver {
 public:
  // A fresh persistent folder, the shell loaded. `window` may be null (headless).
  ShellDriver(engine::Renderer& renderer, engine::Window* window);
  ~ShellDriver();
  ShellDriver(const ShellDriver&) = delete;
  ShellDriver& operator=(const ShellDriver&) = delete;

  engine::World& world() { return world_; }
  engine::RunLoop& loop() { return *loop_; }

  // Frames of 1/60 s, as fast as they go. False once the app quit.
  bool RunSeconds(float seconds);
  // Presses and releases on the object's touch point; false when it is not there or not tappable.
  bool Tap(std::string_view path);
  // A press on `from`, a glide of eight frames and a release over `to`, as the automation runner's
  // drag-to; false when either is not there.
  bool DragTo(std::string_view from, std::string_view to);
  // Runs frames until the object can be tapped, for at most `seconds`.
  bool WaitTappable(std::string_view path, float seconds);
  // From the start to `screen`, settled (its opening animations over). False on the way's failure.
  bool GoTo(ShellScreen screen);

 private:
  engine::World world_;
  std::unique_ptr<engine::RunLoop> loop_;
  std::string persistent_;
};

}  // namespace bench
