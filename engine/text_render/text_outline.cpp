/*
 * Bakes the outline into a larger copy of the text in two passes. The first spreads the alpha of
 * each covered text pixel over a disc into a band of one byte per pixel. The second blends the
 * text over the coloured band; text pixel (x, y) lands at (x + width, y + width).
 */
#include "engine/text_render/text_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

Image OutlineText(const Image& text, Pixel color, int width) {
  if (width <= 0 || text.Empty() || text.Format() != PixelFormat::RGBA32) return text;
  const int w = text.Width();
  const int h = text.Height();
  const int outW = w + 2 * width;
  const int outH = h + 2 * width;
  const std::span<const std::uint8_t> in = text.Bytes();

  // The band: the largest coverage within `width` pixels (a disc), so corners come out round.
  std::vector<std::uint8_t> band(static_cast<std::size_t>(outW) * outH, 0);
  struct Offset {
    int dx, dy;
  };
  std::vector<Offset> disc;
  for (int dy = -width; dy <= width; ++dy) {
    for (int dx = -width; dx <= width; ++dx) {
      // Adding `width` stretches the radius by about half a pixel: for width 1 the limit is 2, so
      // the diagonals count too.
      if (dx * dx + dy * dy <= width * width + width) disc.push_back({dx, dy});
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t a = in[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
      if (a == 0) continue;
      for (const Offset& o : disc) {
        // The offsets stay within `width` either way, which is the margin added on each side, so
        // the index cannot leave the band.
        std::uint8_t& target = band[static_cast<std::size_t>(y + width + o.dy) * outW + (x + width + o.dx)];
        target = std::max(target, a);
      }
    }
  }

  Image out(outW, outH, PixelFormat::RGBA32);
  std::span<std::uint8_t> bytes = out.MutableBytes();
  for (int y = 0; y < outH; ++y) {
    for (int x = 0; x < outW; ++x) {
      const std::size_t o = static_cast<std::size_t>(y) * outW + x;
      const float bandAlpha = static_cast<float>(band[o]) * static_cast<float>(color.a) / (255.f * 255.f);
      float tr = color.r, tg = color.g, tb = color.b, ta = 0;
      const int tx = x - width;
      const int ty = y - width;
      if (tx >= 0 && ty >= 0 && tx < w && ty < h) {
        const std::size_t i = (static_cast<std::size_t>(ty) * w + tx) * 4;
        ta = static_cast<float>(in[i + 3]) / 255.f;
        tr = in[i];
        tg = in[i + 1];
        tb = in[i + 2];
      }
      // The text over the band.
      const float alpha = ta + bandAlpha * (1 - ta);
      std::uint8_t* p = &bytes[o * 4];
      if (alpha <= 0) {
        // Transparent pixels carry the band's colour, so that filtering at the edges stays clean.
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = 0;
        continue;
      }
      const float bandShare = bandAlpha * (1 - ta);
      // Colours are not premultiplied, so the weighted sum is divided by the total alpha. The
      // weights `ta` and `bandShare` add up to `alpha`, which keeps the result within 0..255.
      auto mix = [&](float textChannel, std::uint8_t bandChannel) {
        return static_cast<std::uint8_t>(
            std::lround((textChannel * ta + static_cast<float>(bandChannel) * bandShare) / alpha));
      };
      p[0] = mix(tr, color.r);
      p[1] = mix(tg, color.g);
      p[2] = mix(tb, color.b);
      p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  }
  return out;
}

}  // namespace engine
