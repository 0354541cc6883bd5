#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

// An edge at x covers the pixels whose centre x + 0.5 lies right of it: the first is round(x).
int Edge(float v) {
  const float r = std::floor(v + 0.5f);
  if (!(r > -1e9f)) return -1000000000;  // NaN and huge values stay far outside any target
  if (r > 1e9f) return 1000000000;
  return static_cast<int>(r);
}

}  // namespace

PixelRect ClipPixels(const Rect& clip) {
  const int x0 = Edge(clip.x);
  const int y0 = Edge(clip.y);
  const int x1 = Edge(clip.x + clip.width);
  const int y1 = Edge(clip.y + clip.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::optional<PixelRect> Intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width);
  const int y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

bool ReadableSize(const PixelRect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return false;
  if (rect.width > Image::kMaxDecodedSide || rect.height > Image::kMaxDecodedSide) {
    log::Error("Refused to read " + std::to_string(rect.width) + "x" + std::to_string(rect.height) +
               " pixels: larger than a picture may be");
    return false;
  }
  return true;
}

}  // namespace engine
