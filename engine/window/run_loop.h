#pragma once
// The frame loop of the app: pumps SDL's events to the input module, steps the world with the real
// time between frames (or a fixed step for headless runs), and presents what the world rendered. A
// frame that drew nothing new (RenderSystem::frameDrawn) is not presented, and the loop sleeps until
// the next frame is due; a window exposed, resized or restored is drawn again.

#include <SDL_events.h>

#include <cstdint>
#include <functional>

namespace engine {

class Renderer;
class RenderSystem;
class Window;
class World;

struct RunLoopDef {
  // A frame longer than this (a pause in a debugger, a slow load) counts as this long.
  float maxFrameSeconds = 0.1f;
  // Above 0: every frame steps exactly this many seconds and the loop never waits (headless runs
  // and automation step 1/60 s as fast as they can).
  float fixedFrameSeconds = 0;
  // Frames per second to pace to when the renderer does not wait for the display's refresh itself;
  // 0 takes the display's refresh rate, and 60 when that is unknown.
  int framesPerSecond = 0;
};

class RunLoop {
 public:
  // Makes `renderer` the world's renderer (RenderSystem::SetRenderer) for the loop's life. `window`
  // may be null; it gives the refresh rate and the window whose closing quits.
  RunLoop(World& world, Renderer& renderer, Window* window, RunLoopDef def = {});
  ~RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // Every SDL event, in arrival order, at the start of each frame before the world steps. The
  // input module sets this. Closing the window or SDL_QUIT also asks to quit (RequestQuit).
  std::function<void(const SDL_Event&)> eventSink;

  // Runs frames until QuitRequested(). Returns the number of frames run.
  std::int64_t Run();
  // One frame: events, World::Step, Present when the frame was drawn. False, without stepping, once a
  // quit was asked.
  bool RunFrame();
  // One frame of exactly `seconds`, for runners that drive time themselves.
  bool RunFrame(float seconds);

  std::int64_t frames() const { return frames_; }
  // The seconds the last frame stepped.
  float lastFrameSeconds() const { return lastSeconds_; }
  // Whether the last frame was drawn and presented.
  bool lastFramePresented() const { return presented_; }

 private:
  void PumpEvents();
  float MeasureFrame();
  void Pace();

  World& world_;
  RenderSystem& render_;
  Renderer& renderer_;
  Window* window_;
  RunLoopDef def_;
  std::uint64_t lastCounter_ = 0;
  std::uint64_t frameStart_ = 0;
  std::int64_t frames_ = 0;
  float lastSeconds_ = 0;
  bool presented_ = false;
};

}  // namespace engine
