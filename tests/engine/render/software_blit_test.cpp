/*
 * Compares the pixels a software blitter writes with values worked out by hand. Each test builds a
 * source image and a Buffer, describes the copy in a BlitCopy, calls Copy and reads the buffer
 * back. The tests cover which texel lands on which pixel, the tint and blend arithmetic, and the
 * refusal of bad source rectangles. Buffers start in a known colour, so a stray write shows up.
 */
#include "engine/render/software_blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::BlitCopy;
using engine::BlitTarget;
using engine::Image;
using engine::Pixel;
using engine::PixelRect;
using engine::SoftwareBlitter;

// An ARGB8888 frame buffer filled with one colour.
struct Buffer {
  // The target points into this object's own pixels, so a copied Buffer would still draw into the
  // original's storage. Pitch equals width, which lets At index rows by width.
  Buffer(int w, int h, std::uint32_t fill, bool alpha = true)
      : pixels(static_cast<std::size_t>(w * h), fill) {
    target.pixels = pixels.data();
    target.width = w;
    target.height = h;
    target.pitch = w;
    target.hasAlpha = alpha;
  }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * target.width + x)]; }
  std::vector<std::uint32_t> pixels;
  BlitTarget target;
};

// Widening comes before the shift, as a promoted int with alpha 128 or more would be shifted into
// its sign bit. {200, 100, 50, 255} packs to 0xffc86432.
std::uint32_t Argb(Pixel p) {
  return static_cast<std::uint32_t>(p.a) << 24 | static_cast<std::uint32_t>(p.r) << 16 |
         static_cast<std::uint32_t>(p.g) << 8 | p.b;
}

// Every texel different: red by column, green by row.
Image Gradient(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The bytes hold up to column or row 12 (10 + 240 = 250); at 13 the sum 270 would wrap to
      // 14.
      image.SetPixel(
          x, y, {static_cast<std::uint8_t>(10 + 20 * x), static_cast<std::uint8_t>(10 + 20 * y), 7, 255});
    }
  }
  return image;
}

// Blue is 0x40 here and 7 in Gradient, so an untouched pixel can't pass for a drawn one.
constexpr std::uint32_t kGrey = 0xff404040u;

TEST(SoftwareBlitter, StretchesByTheTexelNearestEachPixelCentre) {
  const Image picture = Gradient(4, 4);
  struct Case {
    const char* name;
    PixelRect from, to, clip;
    // The texel drawn at target pixel (x, y), or none for a pixel left as it was.
    std::function<std::optional<Pixel>(int, int)> expected;
  };
  const auto in = [](PixelRect r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
  };
  const PixelRect all{0, 0, 16, 16};
  const Case cases[] = {
      {"one to one",
       {0, 0, 4, 4},
       {3, 2, 4, 4},
       all,
       [&](int x, int y) -> std::optional<Pixel> {
         if (!in({3, 2, 4, 4}, x, y)) return std::nullopt;
         return picture.GetPixel(x - 3, y - 2);
       }},
      {"twice the size",
       {0, 0, 4, 4},
       {0, 0, 8, 8},
       all,
       [&](int x, int y) -> std::optional<Pixel> {
         if (!in({0, 0, 8, 8}, x, y)) return std::nullopt;
         // Pixel 5 has its centre at 5.5, which maps to 5.5 * 4 / 8 = 2.75, so texel 2, the same
         // as 5 / 2.
         return picture.GetPixel(x / 2, y / 2);
       }},
      {"half the size: every other texel, the second of each pair",
       {0, 0, 4, 4},
       {0, 0, 2, 2},
       all,
       [&](int x, int y) -> std::optional<Pixel> {
         if (!in({0, 0, 2, 2}, x, y)) return std::nullopt;
         // The centre of pixel 0 maps to 0.5 * 4 / 2 = 1.0, the edge between texels 0 and 1, and
         // the tie goes to the higher one.
         return picture.GetPixel(2 * x + 1, 2 * y + 1);
       }},
      {"a part of the picture",
       {1, 2, 2, 2},
       {5, 5, 2, 2},
       all,
       [&](int x, int y) -> std::optional<Pixel> {
         if (!in({5, 5, 2, 2}, x, y)) return std::nullopt;
         return picture.GetPixel(1 + x - 5, 2 + y - 5);
       }},
      {"overhanging the buffer on every side",
       {0, 0, 4, 4},
       {-8, -8, 32, 32},
       all,
       [&](int x, int y) -> std::optional<Pixel> { return picture.GetPixel((x + 8) / 8, (y + 8) / 8); }},
      {"cut by the clip",
       {0, 0, 4, 4},
       {0, 0, 8, 8},
       {3, 1, 2, 5},
       [&](int x, int y) -> std::optional<Pixel> {
         // The clip hides pixels but must not shift the mapping: pixel 3 still shows texel 3 / 2 =
         // 1, as without a clip.
         if (!in({3, 1, 2, 5}, x, y)) return std::nullopt;
         return picture.GetPixel(x / 2, y / 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Buffer buffer(16, 16, kGrey);
    SoftwareBlitter blitter;
    BlitCopy copy;
    copy.source = &picture;
    copy.from = c.from;
    copy.to = c.to;
    copy.clip = c.clip;
    ASSERT_TRUE(blitter.Copy(buffer.target, copy));
    int failures = 0;
    for (int y = 0; y < 16 && failures < 5; ++y) {
      for (int x = 0; x < 16 && failures < 5; ++x) {
        const auto want = c.expected(x, y);
        const std::uint32_t expected = want ? Argb(*want) : kGrey;
        if (buffer.At(x, y) != expected) {
          ADD_FAILURE() << "pixel " << x << "," << y << std::hex << " is " << buffer.At(x, y) << ", expected "
                        << expected;
          ++failures;
        }
      }
    }
  }
}

TEST(SoftwareBlitter, TintsAndBlendsAsSdlDoes) {
  struct Case {
    const char* name;
    Pixel texel;
    Pixel tint;
    std::uint32_t under;
    bool alpha;  // the buffer keeps alpha
    // For half alpha over blue, 255 premultiplies to 128, so red is 128 + 0 = 0x80, blue is 128 +
    // 127 * 255 / 255 = 0xff and alpha is 128 + 127 = 0xff.
    std::uint32_t expected;
  };
  // SDL: modulate (c * m / 255), premultiply when alpha < 255 (c * a / 255), then
  // c + (255 - a) * under / 255, and alpha a + (255 - a) * under alpha / 255.
  const Case cases[] = {
      {"opaque replaces", {200, 100, 50, 255}, {255, 255, 255, 255}, 0xff0000ffu, true, 0xffc86432u},
      {"colour multiplies", {200, 200, 200, 255}, {255, 128, 0, 255}, 0xff000000u, true, 0xffc86400u},
      {"half alpha over blue", {255, 255, 255, 128}, {255, 255, 255, 255}, 0xff0000ffu, true, 0xff8080ffu},
      {"tint alpha fades", {200, 200, 200, 255}, {255, 255, 255, 128}, 0xff000000u, true, 0xff646464u},
      {"over a clear buffer", {255, 0, 0, 128}, {255, 255, 255, 255}, 0x00000000u, true, 0x80800000u},
      {"clear texels leave the pixel", {9, 9, 9, 0}, {255, 255, 255, 255}, 0xff123456u, true, 0xff123456u},
      {"a buffer without alpha", {255, 255, 255, 128}, {255, 255, 255, 255}, 0x000000ffu, false, 0x008080ffu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image texel(1, 1);
    texel.SetPixel(0, 0, c.texel);
    Buffer buffer(2, 1, c.under, c.alpha);
    SoftwareBlitter blitter;
    BlitCopy copy;
    copy.source = &texel;
    copy.from = {0, 0, 1, 1};
    copy.to = {0, 0, 1, 1};
    // The clip takes in both pixels, so the target rectangle alone keeps the second one out.
    copy.clip = {0, 0, 2, 1};
    copy.tint = c.tint;
    ASSERT_TRUE(blitter.Copy(buffer.target, copy));
    EXPECT_EQ(buffer.At(0, 0), c.expected) << std::hex << buffer.At(0, 0);
    EXPECT_EQ(buffer.At(1, 0), c.under) << "outside the copy";
  }
}

TEST(SoftwareBlitter, RefusesASourceRectangleOutsideItsPicture) {
  const Image picture = Gradient(4, 4);
  Buffer buffer(8, 8, kGrey);
  SoftwareBlitter blitter;
  // In turn: columns 2 to 5 of a picture 4 wide, a start left of column 0, and a width of zero.
  for (const PixelRect from : {PixelRect{2, 2, 4, 1}, PixelRect{-1, 0, 2, 2}, PixelRect{0, 0, 0, 2}}) {
    BlitCopy copy;
    copy.source = &picture;
    copy.from = from;
    copy.to = {0, 0, 8, 8};
    copy.clip = {0, 0, 8, 8};
    EXPECT_FALSE(blitter.Copy(buffer.target, copy));
  }
  // A refusal must come before any drawing, so the buffer shared by the three attempts is still
  // grey.
  for (std::uint32_t p : buffer.pixels) ASSERT_EQ(p, kGrey);
}

}  // namespace
