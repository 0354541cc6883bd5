/*
 * Passes cursor, full-screen and size settings to SDL and reads them back from it instead of
 * keeping copies, so changes made outside this class are reported too.
 */
#include "engine/window/sdl_display.h"

#include <SDL.h>

#include <string>

#include "engine/log/log.h"
#include "engine/window/window.h"

namespace engine {

SdlDisplay::SdlDisplay(Window& window) : window_(window) {}

SdlDisplay::~SdlDisplay() {
  // A display made current after this one must stay current.
  if (&Display::Current() == this) Display::SetCurrent(nullptr);
}

void SdlDisplay::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

bool SdlDisplay::CursorVisible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void SdlDisplay::SetFullScreen(bool fullScreen) {
  if (SDL_SetWindowFullscreen(window_.sdl(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::Warning(std::string("Cannot ") + (fullScreen ? "enter" : "leave") +
                 " full screen: " + SDL_GetError());
  }
}

bool SdlDisplay::FullScreen() const {
  // The desktop flag includes the plain full-screen bit, so testing for any common bit accepts
  // both modes.
  return (SDL_GetWindowFlags(window_.sdl()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

int SdlDisplay::Width() const { return window_.Width(); }
int SdlDisplay::Height() const { return window_.Height(); }

void SdlDisplay::ApplyResolution(int width, int height) { SDL_SetWindowSize(window_.sdl(), width, height); }

}  // namespace engine
