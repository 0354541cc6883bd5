/*
 * Filters out bad resolutions before a concrete display applies them, and hands out the current
 * display.
 */
#include "engine/display/display.h"

#include <string>

#include "engine/display/null_display.h"
#include "engine/log/log.h"

namespace engine {
namespace {

Display* g_current = nullptr;

// Built on first use and kept for the whole run, so settings made on it survive switching
// displays.
NullDisplay& BuiltIn() {
  static NullDisplay display;
  return display;
}

}  // namespace

void Display::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    log::Warning("Refused the screen resolution " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  ApplyResolution(width, height);
}

Display& Display::Current() { return g_current != nullptr ? *g_current : BuiltIn(); }

void Display::SetCurrent(Display* display) { g_current = display; }

}  // namespace engine
