/*
 * Stores each setting and appends a line for it to one request list, even when the value is
 * unchanged.
 */
#include "engine/display/null_display.h"

namespace engine {

void NullDisplay::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  requests_.push_back(visible ? "cursor true" : "cursor false");
}

void NullDisplay::SetFullScreen(bool fullScreen) {
  fullScreen_ = fullScreen;
  requests_.push_back(fullScreen ? "fullscreen true" : "fullscreen false");
}

void NullDisplay::SetQualityLevel(int level) {
  quality_ = level;
  requests_.push_back("quality " + std::to_string(level));
}

// Reached through SetResolution, which checks the size first; the constructor's size skips that
// check and is not recorded.
void NullDisplay::ApplyResolution(int width, int height) {
  width_ = width;
  height_ = height;
  requests_.push_back("resolution " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace engine
