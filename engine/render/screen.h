#pragma once
// The screen's size and its two pixel coordinate systems, documented here once for the engine.
//
//   Screen pixels   origin at the bottom-left corner of the window, x right, y UP. Touches, the
//                   pointer, Camera::WorldToScreenPoint and screen captures use them, as game code
//                   of scene-graph engines expects.
//   Draw pixels     origin at the top-left corner, x right, y DOWN: what DrawList vertices, clip
//                   rectangles, Renderer::Clear and Renderer::ReadPixels use, as SDL does.
//
// A point moves between them by y' = screenHeight - y; a rectangle also swaps its top and bottom
// edges (ToDrawRect / ToScreenRect). Viewport coordinates are screen pixels normalised to 0..1
// over a camera's rectangle (origin bottom-left). Pixel centres sit at half-integers in both.

#include "engine/image/image.h"
#include "engine/math/math.h"

namespace engine {

// The size of the window in pixels, from Display::Current() (the window runner installs the SDL
// display; tests get the null display's size).
struct Screen {
  static int width();
  static int height();
};

// A rectangle of whole screen pixels: (x, y) is its bottom-left corner, y up.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

constexpr Vec2 ScreenToDrawPoint(Vec2 screen, float screenHeight) {
  return {screen.x, screenHeight - screen.y};
}
constexpr Vec2 DrawToScreenPoint(Vec2 draw, float screenHeight) { return {draw.x, screenHeight - draw.y}; }
constexpr Rect ScreenToDrawRect(Rect screen, float screenHeight) {
  return {screen.x, screenHeight - (screen.y + screen.height), screen.width, screen.height};
}
constexpr Rect DrawToScreenRect(Rect draw, float screenHeight) {
  return {draw.x, screenHeight - (draw.y + draw.height), draw.width, draw.height};
}
constexpr PixelRect ToDrawRect(ScreenRect screen, int screenHeight) {
  return {screen.x, screenHeight - (screen.y + screen.height), screen.width, screen.height};
}
constexpr ScreenRect ToScreenRect(PixelRect draw, int screenHeight) {
  return {draw.x, screenHeight - (draw.y + draw.height), draw.width, draw.height};
}

}  // namespace engine
