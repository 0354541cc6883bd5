/*
 * Opens an SDL window and ties the video subsystem to its life. Open starts the subsystem, creates
 * the window and hands it to a Window object, which owns it from then on; if either SDL call
 * fails, it logs the error and returns null. The destructor undoes both steps in reverse order.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <string>

#include "engine/log/log.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowDef& def) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (def.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int width = def.width > 0 ? def.width : 1280;
  const int height = def.height > 0 ? def.height : 720;
  SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags);
  if (window == nullptr) {
    log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    // SDL counts subsystem starts, and with no Window object made, no destructor will balance the
    // one above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto result = std::unique_ptr<Window>(new Window(window));
  log::Info("Window " + std::to_string(result->Width()) + "x" + std::to_string(result->Height()) + " on " +
            result->videoDriver_);
  return result;
}

Window::Window(SDL_Window* window) : window_(window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // A std::string must not be built from a null pointer.
  videoDriver_ = driver != nullptr ? driver : "";
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int index = SDL_GetWindowDisplayIndex(window_);
  // 0 stands for an unknown rate, which makes RunLoop use its own fallback.
  if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0) return 0;
  return mode.refresh_rate;
}

}  // namespace engine
