#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace engine {

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, std::string name) {
  auto texture = std::make_shared<Texture>(Image(), std::move(name));
  texture->targetWidth_ = width > 0 ? width : Screen::width();
  texture->targetHeight_ = height > 0 ? height : Screen::height();
  // A screen of no size still gives a texture that is a render target.
  if (texture->targetWidth_ < 1) texture->targetWidth_ = 1;
  if (texture->targetHeight_ < 1) texture->targetHeight_ = 1;
  return texture;
}

bool Texture::IsOpaque(PixelRect region) const {
  if (isRenderTarget()) return false;
  const int x0 = std::max(region.x, 0);
  const int y0 = std::max(region.y, 0);
  const int x1 = std::min(region.x + region.width, image_.Width());
  const int y1 = std::min(region.y + region.height, image_.Height());
  if (x1 <= x0 || y1 <= y0) return false;
  if (image_.Format() == PixelFormat::RGB24) return true;
  const PixelRect clipped{x0, y0, x1 - x0, y1 - y0};
  const std::uint64_t version = image_.Version();
  for (const auto& answer : opaqueAnswers_) {
    if (answer.version == version && answer.region == clipped) return answer.opaque;
  }
  bool opaque = true;
  const auto bytes = image_.Bytes();
  const auto pitch = static_cast<std::size_t>(image_.Pitch());
  for (int y = y0; y < y1 && opaque; ++y) {
    const std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * pitch;
    for (int x = x0; x < x1; ++x) {
      if (row[4 * x + 3] != 255) {
        opaque = false;
        break;
      }
    }
  }
  // A few regions per texture are asked about (the sprites drawn over a whole screen); answers for
  // older versions are dropped first.
  constexpr std::size_t kKept = 4;
  std::erase_if(opaqueAnswers_, [version](const OpaqueAnswer& a) { return a.version != version; });
  if (opaqueAnswers_.size() >= kKept) opaqueAnswers_.erase(opaqueAnswers_.begin());
  opaqueAnswers_.push_back({version, clipped, opaque});
  return opaque;
}

}  // namespace engine
