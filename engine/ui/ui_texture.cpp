#include "engine/ui/ui_texture.h"

namespace engine {

Vec2 UITexture::nativeSize() const {
  const TexturePtr texture = mainTexture();
  if (!texture) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void UITexture::MakePixelPerfect() {
  if (const TexturePtr texture = mainTexture()) SetNativeDimensions(texture->width(), texture->height());
}

TexturePtr UITexture::OnFill(UIGeometry& geometry) {
  TexturePtr texture = mainTexture();
  if (!texture) return nullptr;
  const Rect rect = localRect();
  if (rect.width <= 0 || rect.height <= 0) return nullptr;
  // uvRect counts v from the bottom; draw lists count it from the top.
  const Rect uv{uvRect.x, 1 - (uvRect.y + uvRect.height), uvRect.width, uvRect.height};
  geometry.AddQuad(rect, FlipUV(uv, flip));
  return texture;
}

}  // namespace engine
