/*
 * Sets up the engine, runs the game or a script in it, and returns the exit code. Naming a script
 * file switches the same start-up to dummy drivers, a fixed frame time and the ScriptRunner in
 * place of the open-ended loop. Folders and the random seed are settled before the window opens
 * and the first scene loads.
 */
#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/automation/script_runner.h"
#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/display/null_display.h"
#include "engine/files/paths.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/world.h"
#include "engine/window/run_loop.h"
#include "engine/window/sdl_display.h"
#include "engine/window/window.h"

namespace app {
namespace {
// None means the file could not be opened; an empty file gives an empty string. Binary mode keeps
// the bytes as they are.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

int RunApp(const AppOptions& options) {
  const bool scripted = !options.scriptFile.empty();
  if (scripted) {
    // Headless: no screen, no sound card, the software renderer, a fixed 60 frames a second.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL reads these variables when it starts its drivers, so they are set before the window is
    // opened. The last argument, 1, replaces values already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  std::optional<ParsedScript> script;
  if (scripted) {
    // Parsed before anything is opened, so a script with an error ends the run at once with code
    // 1.
    script = LoadScript(options.scriptFile, ReadFile);
    if (!script->error.empty()) {
      engine::log::Error("The script cannot run: " + script->error);
      return 1;
    }
  }

  engine::Paths::SetShippedDataFolder(options.dataFolder);
  if (!options.persistentFolder.empty()) engine::Paths::SetPersistentFolder(options.persistentFolder);
  engine::Paths::PersistentFolder();  // made now, so every later write finds its folder
  // A given seed makes the draws repeatable; otherwise the clock supplies one.
  engine::random::Seed(options.seed.value_or(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));

  auto window = engine::Window::Open({.title = "ramat", .width = options.width, .height = options.height});
  if (!window) return 1;
  engine::SdlDisplay display(*window);
  engine::Display::SetCurrent(&display);
  auto renderer = engine::SdlRenderer::Create(window->sdl(), !scripted);
  if (!renderer) return 1;

  int exitCode = 0;
  {
    // The inner block destroys the world and the loop while the renderer, display and window they
    // use still exist.
    engine::World world;
    engine::RunLoop loop(world, *renderer, window.get(),
                         {.fixedFrameSeconds = scripted ? ScriptRunner::kFrameSeconds : 0.f});
    auto& input = world.Service<engine::Input>();
    loop.eventSink = [&input](const SDL_Event& e) { input.Feed(e); };
    auto& audio = world.Service<engine::Audio>();
    if (scripted) {
      audio.UseNullDevice(false);
    } else {
      audio.UseSdlDevice();
    }
    // Scenes must be registered before the first can be loaded by its index.
    RegisterScenes(world);
    world.LoadSceneNow(0);
    if (scripted) {
      // Nobody sees a scripted run: only the pictures it reads are drawn, unless asked otherwise.
      world.Service<engine::RenderSystem>().drawPolicy =
          options.drawEveryFrame ? engine::DrawPolicy::EveryFrame : engine::DrawPolicy::WhenRead;
      ScriptRunner runner(world, loop, window->Height());
      exitCode = runner.Run(*script, options.scriptFile);
      char played[96];
      // At 60 frames a second, 600 frames are reported as 10.0 s.
      std::snprintf(played, sizeof played, "The script ran %lld frames (%.1f s of game time)",
                    static_cast<long long>(loop.frames()),
                    static_cast<double>(loop.frames()) * static_cast<double>(ScriptRunner::kFrameSeconds));
      engine::log::Info(played);
    } else {
      loop.Run();
    }
  }
  // `display` is a local object, so the global pointer to it is cleared before it goes.
  engine::Display::SetCurrent(nullptr);
  return exitCode;
}

}  // namespace app
