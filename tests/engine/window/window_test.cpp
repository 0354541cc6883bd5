/*
 * Exercises a real SDL window, the display object laid over it, and the run loop that steps a
 * world and draws it through a null renderer. Tests that need a window open it through OpenWindow
 * and skip when none comes back, so a machine without usable video does not fail them. The loop
 * tests push SDL events or ask for a quit, run frames, and read the effect from frame and present
 * counts. The quit request and the SDL event queue outlive a single test, so tests clear or flush
 * them where leftovers would change the result.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/display/platform.h"
#include "engine/log/log.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/testing/world.h"
#include "engine/window/run_loop.h"
#include "engine/window/sdl_display.h"
#include "tests/engine/render/render_rig.h"

namespace {

using engine::RunLoop;
using engine::RunLoopDef;
using engine::SdlDisplay;
using engine::Window;

// SDL_VIDEODRIVER=dummy (set by CTest) gives windows without a screen.
std::unique_ptr<Window> OpenWindow(int width = 320, int height = 200) {
  render_test::PreferHeadlessSdl();
  return Window::Open({"ramat", width, height, true, false});
}

// GTEST_SKIP returns from the function it stands in, so this has to be a macro: a helper function
// would only leave itself. Lines after it may dereference the window.
#define REQUIRE_WINDOW(window) \
  if ((window) == nullptr) GTEST_SKIP() << "SDL video cannot start here"

// Leaves no quit request behind for the next test.
struct QuitScope {
  // Clearing on entry covers a request left by a test that has no scope of its own. The destructor
  // also runs when an ASSERT or a skip returns early.
  QuitScope() { engine::ClearQuitRequest(); }
  ~QuitScope() { engine::ClearQuitRequest(); }
};

TEST(Window, OpensWithItsSizeAndTitle) {
  auto window = OpenWindow(320, 200);
  REQUIRE_WINDOW(window);
  EXPECT_EQ(window->Width(), 320);
  EXPECT_EQ(window->Height(), 200);
  EXPECT_STREQ(SDL_GetWindowTitle(window->sdl()), "ramat");
  EXPECT_TRUE(SDL_GetWindowFlags(window->sdl()) & SDL_WINDOW_RESIZABLE);
  // SDL reports a refresh rate of 0 when it is unspecified, so 0 is accepted.
  EXPECT_GE(window->RefreshRate(), 0);
}

TEST(Window, AnUnknownVideoDriverGivesNoWindowAndAnError) {
  const char* old = SDL_getenv("SDL_VIDEODRIVER");
  // Copied into a string, because the pointer from SDL_getenv may refer to storage that the
  // SDL_setenv below changes.
  const std::string saved = old != nullptr ? old : "";
  SDL_setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  engine::log::Capture capture;
  EXPECT_EQ(OpenWindow(), nullptr);
  EXPECT_TRUE(capture.ContainsText("Cannot start SDL video"));
  if (old != nullptr) {
    SDL_setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
  }
}

TEST(SdlDisplay, AppliesResolutionFullScreenCursorAndQuality) {
  auto window = OpenWindow(320, 200);
  REQUIRE_WINDOW(window);
  SdlDisplay display(*window);
  EXPECT_EQ(display.Width(), 320);
  EXPECT_EQ(display.Height(), 200);

  display.SetResolution(640, 480);
  // Read from the window as well as from the display, to show that the display resizes the window
  // it was built on and keeps no size apart from it.
  EXPECT_EQ(window->Width(), 640);
  EXPECT_EQ(display.Height(), 480);
  engine::log::Capture capture;
  // Only the width is checked afterwards: the height is 480 before and after, so it could not tell
  // a refused call from an accepted one.
  display.SetResolution(0, 480);
  EXPECT_EQ(display.Width(), 640) << "a size that did not read as a number changes nothing";
  EXPECT_TRUE(capture.ContainsText("Refused the screen resolution 0x480"));

  display.SetCursorVisible(false);
  EXPECT_FALSE(display.CursorVisible());
  display.SetCursorVisible(true);
  EXPECT_TRUE(display.CursorVisible());

  EXPECT_FALSE(display.FullScreen());
  display.SetFullScreen(true);
  EXPECT_TRUE(display.FullScreen());
  display.SetFullScreen(false);
  EXPECT_FALSE(display.FullScreen());

  EXPECT_EQ(display.QualityLevel(), SdlDisplay::kDefaultQualityLevel);
  display.SetQualityLevel(0);
  EXPECT_EQ(display.QualityLevel(), 0);
}

TEST(SdlDisplay, AGoneDisplayIsNoLongerCurrent) {
  auto window = OpenWindow(320, 200);
  REQUIRE_WINDOW(window);
  {
    // The inner block ends the display's life while the window lives on, so the change seen after
    // it comes from the display alone.
    SdlDisplay display(*window);
    engine::Display::SetCurrent(&display);
    EXPECT_EQ(engine::Screen::width(), 320);
  }
  EXPECT_NE(engine::Screen::width(), 320) << "the built-in null display again, not a dangling one";
}

// Counts its updates, keeps the delta of each, and can ask for a quit from inside a chosen update.
class FrameCounter : public engine::Behaviour {
 public:
  int updates = 0;
  // The comparison happens after the increment, so updates is at least 1 there and -1 never
  // matches: a counter left at its default never asks for a quit.
  int quitAfter = -1;
  std::vector<float> deltas;

 protected:
  void Update() override {
    ++updates;
    deltas.push_back(engine::Time::unscaledDeltaTime());
    if (updates == quitAfter) engine::RequestQuit();
  }
};

TEST(RunLoop, StepsFixedFramesAndPresentsUntilQuitIsAsked) {
  QuitScope quit;
  auto window = OpenWindow();
  REQUIRE_WINDOW(window);
  engine::testing::World world;
  engine::NullRenderer renderer(320, 200);
  auto& counter = world.CreateObject("counter").AddComponent<FrameCounter>();
  // Set before Run, which goes on until a quit is asked. The request falls inside the fifth
  // update, and that frame still counts, so Run returns 5.
  counter.quitAfter = 5;
  RunLoop loop(world.world(), renderer, window.get(), RunLoopDef{.fixedFrameSeconds = 1.f / 60});
  EXPECT_EQ(loop.Run(), 5);
  EXPECT_EQ(counter.updates, 5);
  EXPECT_EQ(renderer.frames(), 1) << "the world rendered through the loop's renderer, once: nothing changed";
  EXPECT_EQ(renderer.presents(), 1) << "a frame not drawn is not presented";
  for (float dt : counter.deltas) EXPECT_FLOAT_EQ(dt, 1.f / 60);
  EXPECT_FALSE(loop.RunFrame()) << "no frame runs once a quit was asked";
  EXPECT_EQ(counter.updates, 5);
}

TEST(RunLoop, DrawsAndPresentsAgainWhenTheWindowIsExposedOrResized) {
  QuitScope quit;
  auto window = OpenWindow();
  REQUIRE_WINDOW(window);
  engine::testing::World world;
  engine::NullRenderer renderer(320, 200);
  RunLoop loop(world.world(), renderer, window.get(), RunLoopDef{.fixedFrameSeconds = 1.f / 60});
  // Opening a window can queue events of its own, such as an expose. One left in the queue could
  // make the second frame below draw again.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // The first frame draws the new world; the second finds nothing changed and must not present.
  // That idle state is the starting point for each event below.
  ASSERT_TRUE(loop.RunFrame());
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_FALSE(loop.lastFramePresented());
  for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = window->id();
    SDL_PushEvent(&event);
    const int before = renderer.presents();
    ASSERT_TRUE(loop.RunFrame());
    EXPECT_TRUE(loop.lastFramePresented()) << "window event " << static_cast<int>(what);
    EXPECT_EQ(renderer.presents(), before + 1);
    // An idle frame after each event shows that one event causes one redraw, and brings the loop
    // back to rest for the next kind.
    ASSERT_TRUE(loop.RunFrame());
    EXPECT_FALSE(loop.lastFramePresented());
  }
}

TEST(RunLoop, HandsEventsToTheSinkAndQuitsWhenTheWindowCloses) {
  QuitScope quit;
  auto window = OpenWindow();
  REQUIRE_WINDOW(window);
  engine::testing::World world;
  engine::NullRenderer renderer(320, 200);
  RunLoop loop(world.world(), renderer, window.get(), RunLoopDef{.fixedFrameSeconds = 1.f / 60});
  std::vector<Uint32> types;
  loop.eventSink = [&](const SDL_Event& e) { types.push_back(e.type); };
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  EXPECT_TRUE(loop.RunFrame());
  // Searched for and not compared as a whole list, since SDL may queue other events of its own.
  EXPECT_NE(std::find(types.begin(), types.end(), static_cast<Uint32>(SDL_KEYDOWN)), types.end());

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = window->id();
  SDL_PushEvent(&close);
  // The close is handled before the world is stepped, so the count stays at the 1 frame that ran
  // with the key event.
  EXPECT_FALSE(loop.RunFrame());
  EXPECT_TRUE(engine::QuitRequested());
  EXPECT_EQ(loop.frames(), 1) << "the frame after the close is not stepped";
}

TEST(RunLoop, MeasuredFramesAreClamped) {
  QuitScope quit;
  auto window = OpenWindow();
  REQUIRE_WINDOW(window);
  engine::testing::World world;
  engine::NullRenderer renderer(320, 200);
  // No fixed step is given, so the frame time is measured. The limit of one nanosecond is shorter
  // than a real frame, which makes the clamp show without any waiting.
  RunLoop loop(world.world(), renderer, window.get(), RunLoopDef{.maxFrameSeconds = 1e-9f});
  EXPECT_TRUE(loop.RunFrame());
  EXPECT_TRUE(loop.RunFrame());
  EXPECT_LE(loop.lastFrameSeconds(), 1e-9f);
  EXPECT_GE(loop.lastFrameSeconds(), 0.f);
}

TEST(RunLoop, GivesTheWorldItsRendererForItsLifeOnly) {
  engine::testing::World world;
  engine::NullRenderer renderer(16, 16);
  auto& system = world->Service<engine::RenderSystem>();
  {
    // The loop also runs without a window, so this test needs neither a skip nor a quit scope.
    RunLoop loop(world.world(), renderer, nullptr, RunLoopDef{.fixedFrameSeconds = 0.5f});
    EXPECT_EQ(&system.renderer(), &renderer);
  }
  // The renderer is declared after the world and so is destroyed before it. A system that still
  // referred to it once the loop was gone would be left with a dead object.
  EXPECT_NE(&system.renderer(), &renderer);
}

}  // namespace
