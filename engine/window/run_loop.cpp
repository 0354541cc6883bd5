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
    : world_(world), renderer_(renderer), window_(window), def_(def) {
  world_.Service<RenderSystem>().SetRenderer(&renderer_);
}

RunLoop::~RunLoop() {
  if (auto* system = world_.FindService<RenderSystem>()) system->SetRenderer(nullptr);
}

std::int64_t RunLoop::Run() {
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
  if (QuitRequested()) return false;
  lastSeconds_ = seconds;
  world_.Step(seconds);
  renderer_.Present();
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
    if (eventSink) eventSink(event);
  }
}

float RunLoop::MeasureFrame() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  float seconds = 0;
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
  if (seconds > def_.maxFrameSeconds) seconds = def_.maxFrameSeconds;
  if (seconds < 0) seconds = 0;
  return seconds;
}

void RunLoop::Pace() {
  if (def_.fixedFrameSeconds > 0) return;
  if (renderer_.PresentWaitsForDisplay() && def_.framesPerSecond <= 0) return;  // Present waited already
  int fps = def_.framesPerSecond;
  if (fps <= 0 && window_ != nullptr) fps = window_->RefreshRate();
  if (fps <= 0) fps = kFallbackFramesPerSecond;
  const double period = 1.0 / fps;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
}

}  // namespace engine
