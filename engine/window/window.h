#pragma once
// The app's window on SDL: opened with a size, title and mode; it owns SDL's video subsystem for
// as long as it lives, so a renderer and a display can be made over it.

#include <SDL_video.h>

#include <memory>
#include <string>

namespace engine {

struct WindowDef {
  std::string title = "ramat";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  // Covers the desktop at the desktop's own resolution; width and height are kept for the window.
  bool fullScreen = false;
};

class Window {
 public:
  // None, with an error logged, when SDL's video cannot start (no display, SDL_VIDEODRIVER set to
  // a driver this build lacks) or the window cannot be made. SDL_VIDEODRIVER=dummy gives a window
  // without a screen, for headless runs.
  static std::unique_ptr<Window> Open(const WindowDef& def = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }
  // The size in pixels now (after resizes and full-screen changes).
  int Width() const;
  int Height() const;
  // Frames per second of the display the window is on; 0 when SDL does not know.
  int RefreshRate() const;
  const std::string& videoDriver() const { return videoDriver_; }

 private:
  explicit Window(SDL_Window* window);
  SDL_Window* window_ = nullptr;
  std::string videoDriver_;
};

}  // namespace engine
