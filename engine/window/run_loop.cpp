/*
 * Drives the app by alternating RunFrame and Pace until a quit is requested. A frame stamps its
 * start, drains the SDL events, steps the world and presents only if the render system drew
 * something. Pace then uses that stamp and presented_ to decide whether to sleep and for how long.
 * Events are pumped before the step, so input and redraw requests take effect in the same frame.
 */
#include "engine/window/run_loop.h"

#include <SDL.h>

#include "engine/display/platform.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace engine {
namespace {

constexpr int kFallbackFramesPerSecond = 60;

}  // namespace

RunLoop::RunLoop(World& world, Renderer& renderer, Window* window, RunLoopDef def)
    : world_(world), render_(world.Service<RenderSystem>()), renderer_(renderer), window_(window), def_(def) {
  render_.SetRenderer(&renderer_);
}

RunLoop::~RunLoop() {
  // Asks the world again instead of using render_, so a world that no longer has the service is
  // tolerated.
  if (auto* system = world_.FindService<RenderSystem>()) system->SetRenderer(nullptr);
}

std::int64_t RunLoop::Run() {
  // frames_ keeps counting across calls, so the difference from here is this run's own count.
  const std::int64_t start = frames_;
  while (RunFrame()) {
    Pace();
  }
  return frames_ - start;
}

bool RunLoop::RunFrame() {
  const float seconds = def_.fixedFrameSeconds > 0 ? def_.fixedFrameSeconds : MeasureFrame();
  return RunFrame(seconds);
}

bool RunLoop::RunFrame(float seconds) {
  frameStart_ = SDL_GetPerformanceCounter();
  PumpEvents();
  // A quit found here ends the frame before it is stepped or counted. The check at the end catches
  // a quit requested during the step, whose frame still counts.
  if (QuitRequested()) return false;
  lastSeconds_ = seconds;
  world_.Step(seconds);
  presented_ = render_.frameDrawn();
  if (presented_) renderer_.Present();
  ++frames_;
  return !QuitRequested();
}

void RunLoop::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE &&
            (window_ == nullptr || event.window.windowID == window_->id())) {
          RequestQuit();
        }
        switch (event.window.event) {
          // What the window showed may be gone; the next frame draws it again.
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            render_.RequestRedraw();
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        render_.RequestRedraw();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        world_.SetApplicationPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        world_.SetApplicationPaused(false);
        break;
      default:
        break;
    }
    // The sink receives every event, including those handled above, after the loop has reacted to
    // it.
    if (eventSink) eventSink(event);
  }
}

float RunLoop::MeasureFrame() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  float seconds = 0;
  // Zero marks that no frame has been measured yet.
  if (lastCounter_ == 0) {
    // The first frame has no previous one; it counts as one frame at the pace aimed for.
    int fps = def_.framesPerSecond;
    if (fps <= 0 && window_ != nullptr) fps = window_->RefreshRate();
    if (fps <= 0) fps = kFallbackFramesPerSecond;
    seconds = 1.f / static_cast<float>(fps);
  } else {
    seconds = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                 static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  lastCounter_ = now;
  // lastCounter_ has already moved on, so time cut here is dropped and not made up later: with the
  // default limit, a 2.5 s stall steps 0.1 s and the other 2.4 s are lost to the world.
  if (seconds > def_.maxFrameSeconds) seconds = def_.maxFrameSeconds;
  if (seconds < 0) seconds = 0;
  return seconds;
}

void RunLoop::Pace() {
  if (def_.fixedFrameSeconds > 0) return;
  // A presented frame has waited for the display's refresh already when the renderer does; a frame
  // not presented waited for nothing, and sleeps like any other until the next is due.
  if (presented_ && renderer_.PresentWaitsForDisplay() && def_.framesPerSecond <= 0) return;
  int fps = def_.framesPerSecond;
  if (fps <= 0 && window_ != nullptr) fps = window_->RefreshRate();
  if (fps <= 0) fps = kFallbackFramesPerSecond;
  const double period = 1.0 / fps;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  // At 60 frames per second the period is 16.67 ms; after 6.2 ms of work 10.47 ms remain, and the
  // cast cuts that to a delay of 10.
  if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
}

}  // namespace engine
