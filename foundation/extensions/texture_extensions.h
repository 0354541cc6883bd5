#pragma once
// Helpers on textures: fill a rectangle of pixels with a colour, and a scaled copy made by bilinear
// sampling.

#include "engine/math/math.h"
#include "engine/render/texture.h"

struct TextureExtensions {
  // Every pixel with x ≤ column < x + width and y ≤ row < y + height (clipped to the picture) takes the
  // colour; renderers upload the change on their next draw.
  static void SetRect(engine::Texture& texture, int x, int y, int width, int height, engine::Color colour);
  // A new texture of the source's pixel format, width × height (with keepAspect: the source's size
  // times the smaller of the two factors, truncated), every pixel a bilinear sample of the source.
  static engine::TexturePtr ScaleTexture(const engine::Texture& source, int width, int height,
                                         bool keepAspect);
};
