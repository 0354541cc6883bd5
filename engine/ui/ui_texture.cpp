/*
 * Shows one texture as a single quad over the widget's rectangle, takes its native size from that
 * texture, and lets an animation swap the texture by frame name.
 */
#include "engine/ui/ui_texture.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace engine {

Vec2 UITexture::nativeSize() const {
  const TexturePtr texture = mainTexture();
  if (!texture) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void UITexture::MakePixelPerfect() {
  if (const TexturePtr texture = mainTexture()) SetNativeDimensions(texture->width(), texture->height());
}

bool UITexture::SetAnimatedString(std::string_view property, std::string_view value) {
  if (property != animated::kSpriteName) return false;
  for (const NamedTexture& frame : animationFrames) {
    if (frame.name != value) continue;
    texture_ = frame.texture;
    return true;
  }
  // Remembers the last unknown name, so an animation that sets it every frame warns once, not each
  // time.
  if (value != unknownFrame_) {
    unknownFrame_.assign(value);
    log::Warning("UITexture on '" + object().Path() + "' has no animation frame '" + unknownFrame_ + "'");
  }
  // The property is known even if the frame is not, so it still counts as handled and the old
  // texture stays.
  return true;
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
