#include "engine/render/software_blit.h"

#include <algorithm>
#include <cstring>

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

// A source row as it will be drawn: each texel the target row samples, tinted and faded as SDL
// modulates, packed as the target keeps its pixels (alpha 255 where it has alpha), with its alpha
// beside it. Tells whether every texel is opaque.
template <int kBytes, bool kTinted, bool kFaded>
bool ConvertRow(const std::uint8_t* row, const int* columns, int width, const Tint& tint, const BlitTarget& t,
                bool hasAlpha, std::uint32_t* packed, std::uint8_t* alphas) {
  const std::uint32_t opaqueBits = hasAlpha ? 255u << t.alphaShift : 0u;
  unsigned all = 255;
  if constexpr (kBytes == 4 && !kTinted && !kFaded) {
    // Untouched texels: one load each, the channels moved to the target's places.
    for (int i = 0; i < width; ++i) {
      std::uint32_t v = 0;
      std::memcpy(&v, row + columns[i], sizeof v);  // R, G, B, A in memory
      const unsigned a = v >> 24;
      packed[i] = ((v & 255u) << t.redShift) | (((v >> 8) & 255u) << t.greenShift) |
                  (((v >> 16) & 255u) << t.blueShift) | opaqueBits;
      alphas[i] = static_cast<std::uint8_t>(a);
      all &= a;
    }
    return all == 255;
  }
  for (int i = 0; i < width; ++i) {
    const std::uint8_t* p = row + columns[i];
    unsigned r = p[0], g = p[1], b = p[2];
    unsigned a = kBytes == 4 ? p[3] : 255u;
    if constexpr (kFaded) a = tint.a[a];
    if constexpr (kTinted) {
      r = tint.r[r];
      g = tint.g[g];
      b = tint.b[b];
    }
    packed[i] = (r << t.redShift) | (g << t.greenShift) | (b << t.blueShift) | opaqueBits;
    alphas[i] = static_cast<std::uint8_t>(a);
    all &= a;
  }
  return all == 255;
}

// Blends a converted row over the target's: premultiplied by alpha, then the target scaled by what
// the source leaves, as SDL's blitters do.
template <bool kHasAlpha>
void BlendRow(std::uint32_t* out, const std::uint32_t* packed, const std::uint8_t* alphas, int width,
              const BlitTarget& t) {
  for (int i = 0; i < width; ++i) {
    const unsigned a = alphas[i];
    if (a == 0) continue;
    if (a == 255) {
      out[i] = packed[i];
      continue;
    }
    const std::uint32_t in = packed[i];
    const std::uint8_t* source = kMul.v[a];
    const std::uint8_t* keep = kMul.v[255u - a];
    const std::uint32_t old = out[i];
    std::uint32_t blended =
        ((source[(in >> t.redShift) & 255u] + keep[(old >> t.redShift) & 255u]) << t.redShift) |
        ((source[(in >> t.greenShift) & 255u] + keep[(old >> t.greenShift) & 255u]) << t.greenShift) |
        ((source[(in >> t.blueShift) & 255u] + keep[(old >> t.blueShift) & 255u]) << t.blueShift);
    if constexpr (kHasAlpha) blended |= (a + keep[(old >> t.alphaShift) & 255u]) << t.alphaShift;
    out[i] = blended;
  }
}

template <int kBytes, bool kTinted, bool kFaded>
void CopyRows(const BlitTarget& t, const BlitCopy& copy, const PixelRect& area, const int* columns,
              const Tint& tint, std::uint32_t* packed, std::uint8_t* alphas) {
  const Image& source = *copy.source;
  const std::uint8_t* bytes = source.Bytes().data();
  const auto pitch = static_cast<std::size_t>(source.Pitch());
  const auto rowBytes = static_cast<std::size_t>(area.width) * sizeof(std::uint32_t);
  int converted = -1;
  bool opaque = false;
  for (int y = area.y; y < area.y + area.height; ++y) {
    // A row stretched over several target rows is converted once.
    const int sy = copy.from.y + CentreTexel(y - copy.to.y, copy.to.height, copy.from.height);
    if (sy != converted) {
      converted = sy;
      opaque = ConvertRow<kBytes, kTinted, kFaded>(bytes + static_cast<std::size_t>(sy) * pitch, columns,
                                                   area.width, tint, t, t.hasAlpha, packed, alphas);
    }
    std::uint32_t* out = t.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(t.pitch) +
                         static_cast<std::size_t>(area.x);
    if (opaque) {
      std::memcpy(out, packed, rowBytes);
    } else if (t.hasAlpha) {
      BlendRow<true>(out, packed, alphas, area.width, t);
    } else {
      BlendRow<false>(out, packed, alphas, area.width, t);
    }
  }
}

template <int kBytes>
void CopyRowsTinted(const BlitTarget& t, const BlitCopy& copy, const PixelRect& area, const int* columns,
                    std::uint32_t* packed, std::uint8_t* alphas) {
  const Pixel& c = copy.tint;
  const Tint tint{kMul.v[c.r], kMul.v[c.g], kMul.v[c.b], kMul.v[c.a]};
  const bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
  const bool faded = c.a != 255;
  if (tinted) {
    faded ? CopyRows<kBytes, true, true>(t, copy, area, columns, tint, packed, alphas)
          : CopyRows<kBytes, true, false>(t, copy, area, columns, tint, packed, alphas);
  } else {
    faded ? CopyRows<kBytes, false, true>(t, copy, area, columns, tint, packed, alphas)
          : CopyRows<kBytes, false, false>(t, copy, area, columns, tint, packed, alphas);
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
  packed_.resize(static_cast<std::size_t>(area.width));
  alphas_.resize(static_cast<std::size_t>(area.width));
  if (source.Format() == PixelFormat::RGBA32) {
    CopyRowsTinted<4>(target, copy, area, columns_.data(), packed_.data(), alphas_.data());
  } else {
    CopyRowsTinted<3>(target, copy, area, columns_.data(), packed_.data(), alphas_.data());
  }
  return true;
}

}  // namespace engine
