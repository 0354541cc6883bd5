#include "engine/render/texture.h"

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

}  // namespace engine
