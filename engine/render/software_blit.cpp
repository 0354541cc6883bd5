#include "engine/render/software_blit.h"

#include <algorithm>

namespace engine {
namespace {

// The texel whose centre is nearest to the centre of target pixel `i` of `count`, over `size` texels.
int CentreTexel(int i, int count, int size) {
  return static_cast<int>((2 * static_cast<long long>(i) + 1) * size / (2 * static_cast<long long>(count)));
}

// a * b / 255, rounded down as SDL's blitters divide, for every pair of bytes.
struct MulTable {
  std::uint8_t v[256][256];
  constexpr MulTable() : v() {
    for (unsigned a = 0; a < 256; ++a) {
      for (unsigned b = 0; b < 256; ++b) v[a][b] = static_cast<std::uint8_t>(a * b / 255u);
    }
  }
};
constexpr MulTable kMul{};

struct Tint {
  const std::uint8_t* r;  // rows of kMul: the channel times the tint
  const std::uint8_t* g;
  const std::uint8_t* b;
  const std::uint8_t* a;
};

// One pixel as SDL's blitters draw it with colour and alpha modulation and alpha blending: modulate,
// premultiply by the source alpha, then add the target scaled by what the source leaves.
template <bool kHasAlpha, bool kTinted, bool kFaded>
inline void BlendPixel(std::uint32_t& d, unsigned r, unsigned g, unsigned b, unsigned a, const Tint& tint,
                       const BlitTarget& t) {
  if constexpr (kFaded) a = tint.a[a];
  if (a == 0) return;
  if constexpr (kTinted) {
    r = tint.r[r];
    g = tint.g[g];
    b = tint.b[b];
  }
  if (a == 255) {
    d = (r << t.redShift) | (g << t.greenShift) | (b << t.blueShift) |
        (kHasAlpha ? 255u << t.alphaShift : 0u);
    return;
  }
  const std::uint8_t* source = kMul.v[a];
  const std::uint8_t* keep = kMul.v[255u - a];
  const std::uint32_t old = d;
  std::uint32_t out = ((source[r] + keep[(old >> t.redShift) & 255u]) << t.redShift) |
                      ((source[g] + keep[(old >> t.greenShift) & 255u]) << t.greenShift) |
                      ((source[b] + keep[(old >> t.blueShift) & 255u]) << t.blueShift);
  if constexpr (kHasAlpha) out |= (a + keep[(old >> t.alphaShift) & 255u]) << t.alphaShift;
  d = out;
}

template <bool kHasAlpha, int kBytes, bool kTinted, bool kFaded>
void CopyRows(const BlitTarget& t, const BlitCopy& copy, const PixelRect& area, const int* columns,
              const Tint& tint) {
  const Image& source = *copy.source;
  const std::uint8_t* bytes = source.Bytes().data();
  const auto pitch = static_cast<std::size_t>(source.Pitch());
  for (int y = area.y; y < area.y + area.height; ++y) {
    const int sy = copy.from.y + CentreTexel(y - copy.to.y, copy.to.height, copy.from.height);
    const std::uint8_t* row = bytes + static_cast<std::size_t>(sy) * pitch;
    std::uint32_t* out = t.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(t.pitch) +
                         static_cast<std::size_t>(area.x);
    for (int i = 0; i < area.width; ++i) {
      const std::uint8_t* p = row + columns[i];
      BlendPixel<kHasAlpha, kTinted, kFaded>(out[i], p[0], p[1], p[2], kBytes == 4 ? p[3] : 255u, tint, t);
    }
  }
}

template <bool kHasAlpha, int kBytes>
void CopyRowsTinted(const BlitTarget& t, const BlitCopy& copy, const PixelRect& area, const int* columns) {
  const Pixel& c = copy.tint;
  const Tint tint{kMul.v[c.r], kMul.v[c.g], kMul.v[c.b], kMul.v[c.a]};
  const bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
  const bool faded = c.a != 255;
  if (tinted) {
    faded ? CopyRows<kHasAlpha, kBytes, true, true>(t, copy, area, columns, tint)
          : CopyRows<kHasAlpha, kBytes, true, false>(t, copy, area, columns, tint);
  } else {
    faded ? CopyRows<kHasAlpha, kBytes, false, true>(t, copy, area, columns, tint)
          : CopyRows<kHasAlpha, kBytes, false, false>(t, copy, area, columns, tint);
  }
}

}  // namespace

bool SoftwareBlitter::Copy(const BlitTarget& target, const BlitCopy& copy) {
  if (copy.source == nullptr || copy.source->Empty()) return false;
  const Image& source = *copy.source;
  const PixelRect& from = copy.from;
  if (from.width <= 0 || from.height <= 0 || from.x < 0 || from.y < 0 ||
      from.x + from.width > source.Width() || from.y + from.height > source.Height() || copy.to.width <= 0 ||
      copy.to.height <= 0) {
    return false;
  }
  // What is drawn: the copy's rectangle within the clip and the buffer.
  const int x0 = std::max({copy.to.x, copy.clip.x, 0});
  const int y0 = std::max({copy.to.y, copy.clip.y, 0});
  const int x1 = std::min({copy.to.x + copy.to.width, copy.clip.x + copy.clip.width, target.width});
  const int y1 = std::min({copy.to.y + copy.to.height, copy.clip.y + copy.clip.height, target.height});
  if (x1 <= x0 || y1 <= y0) return true;
  const PixelRect area{x0, y0, x1 - x0, y1 - y0};

  // Byte offsets of the source columns, so a row's loop only adds.
  const int bytes = BytesPerPixel(source.Format());
  columns_.resize(static_cast<std::size_t>(area.width));
  for (int i = 0; i < area.width; ++i) {
    columns_[static_cast<std::size_t>(i)] =
        bytes * (from.x + CentreTexel(x0 + i - copy.to.x, copy.to.width, from.width));
  }
  const bool rgba = source.Format() == PixelFormat::RGBA32;
  if (target.hasAlpha) {
    rgba ? CopyRowsTinted<true, 4>(target, copy, area, columns_.data())
         : CopyRowsTinted<true, 3>(target, copy, area, columns_.data());
  } else {
    rgba ? CopyRowsTinted<false, 4>(target, copy, area, columns_.data())
         : CopyRowsTinted<false, 3>(target, copy, area, columns_.data());
  }
  return true;
}

}  // namespace engine
