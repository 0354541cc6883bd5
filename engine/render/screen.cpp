/*
 * Reads the window's size from the current display on each call.
 */
#include "engine/render/screen.h"

#include "engine/display/display.h"

namespace engine {

int Screen::width() { return Display::Current().Width(); }
int Screen::height() { return Display::Current().Height(); }

}  // namespace engine
