/*
 * Fills rectangles in a texture and makes bilinearly scaled copies of one. Colours come in as
 * floats and are turned into bytes before they reach the image. Scaling first settles the output
 * size, then walks the new image pixel by pixel, turning each position into a (u, v) pair and
 * blending the four source pixels around it. The source is only read; a fill changes the given
 * texture in place.
 */
#include "foundation/extensions/texture_extensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Clamping comes first so that the cast to a byte cannot wrap; lround takes halves away from zero,
// so 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.f)); }

// The picture sampled at (u, v) in [0, 1], pixel centres at (i + 0.5) / size, edges clamped.
engine::Pixel Bilinear(const engine::Image& image, float u, float v) {
  // With a width of 4, u = 0.5 gives fx = 1.5: columns 1 and 2 at equal weight.
  const float fx = u * static_cast<float>(image.Width()) - 0.5f;
  const float fy = v * static_cast<float>(image.Height()) - 0.5f;
  // floor, not a plain cast: u = 0 gives fx = -0.5, which must go to column -1 with tx = 0.5. A
  // cast would give column 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  // Neighbours outside the picture repeat the edge pixel. The image must hold at least one pixel,
  // since std::clamp needs its lower bound not above the upper one.
  auto at = [&](int x, int y) {
    return image.GetPixel(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
  };
  const engine::Pixel p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1), p11 = at(x0 + 1, y0 + 1);
  // Blends along x in both rows, then between the rows. The weights stay within 0 and 1, so the
  // result needs no clamp before it is narrowed to a byte.
  auto mix = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    const float top = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * tx;
    const float bottom = static_cast<float>(c) + (static_cast<float>(d) - static_cast<float>(c)) * tx;
    return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
  };
  return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
          mix(p00.a, p10.a, p01.a, p11.a)};
}

}  // namespace

void TextureExtensions::SetRect(engine::Texture& texture, int x, int y, int width, int height,
                                engine::Color colour) {
  texture.MutableImage().FillRect({x, y, width, height},
                                  {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)});
}

engine::TexturePtr TextureExtensions::ScaleTexture(const engine::Texture& source, int width, int height,
                                                   bool keepAspect) {
  const engine::Image& image = source.image();
  // A 200 × 100 source asked to fit 100 × 100 has factors 0.5 and 1; the smaller gives 100 × 50. A
  // source without pixels skips this, which also avoids dividing by zero, and keeps the requested
  // size.
  if (keepAspect && image.Width() > 0 && image.Height() > 0) {
    const float factor = std::min(static_cast<float>(width) / static_cast<float>(image.Width()),
                                  static_cast<float>(height) / static_cast<float>(image.Height()));
    width = static_cast<int>(static_cast<float>(image.Width()) * factor);
    height = static_cast<int>(static_cast<float>(image.Height()) * factor);
  }
  engine::Image scaled(width, height, image.Format());
  if (!image.Empty()) {
    // Row by row: with a width of 4, i = 6 is column 2, row 1. When either size is zero the body
    // never runs, so nothing is divided by zero.
    for (int i = 0; i < width * height; ++i) {
      const float u = static_cast<float>(i % width) / static_cast<float>(width);
      const float v = static_cast<float>(i / width) / static_cast<float>(height);
      scaled.SetPixel(i % width, i / width, Bilinear(image, u, v));
    }
  }
  auto texture = engine::Texture::Create(std::move(scaled), source.name());
  texture->wrap = source.wrap;
  return texture;
}
