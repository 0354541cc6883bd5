// Outlines baked around rendered text.

#include "engine/text_render/text_outline.h"

#include <gtest/gtest.h>

namespace {

using engine::Image;
using engine::Pixel;

TEST(TextOutline, ARoundBandOfTheOutlineColourUnderTheText) {
  // One white dot, half covered at its right neighbour, outlined 2 pixels wide in dark blue.
  Image text(3, 1);
  text.SetPixel(1, 0, {255, 255, 255, 255});
  text.SetPixel(2, 0, {255, 255, 255, 128});
  const Pixel blue{20, 30, 90, 255};
  const Image out = engine::OutlineText(text, blue, 2);
  ASSERT_EQ(out.Width(), 7);
  ASSERT_EQ(out.Height(), 5);

  struct Case {
    const char* what;
    int x, y;
    Pixel expected;
  };
  const Case cases[] = {
      {"the dot keeps its colour", 3, 2, {255, 255, 255, 255}},
      {"two pixels left of it: the band", 1, 2, blue},
      {"two above it: the band", 3, 0, blue},
      {"a diagonal neighbour: the band", 2, 1, blue},
      {"past the disc's reach: nothing", 0, 0, {20, 30, 90, 0}},
      // Half the text over the band: halfway between the two colours, opaque.
      {"the half-covered pixel over the band", 4, 2, {138, 143, 173, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pixel p = out.GetPixel(c.x, c.y);
    EXPECT_NEAR(p.r, c.expected.r, 1);
    EXPECT_NEAR(p.g, c.expected.g, 1);
    EXPECT_NEAR(p.b, c.expected.b, 1);
    EXPECT_NEAR(p.a, c.expected.a, 1);
  }
  // No width: the text as it was.
  EXPECT_EQ(engine::OutlineText(text, blue, 0).Width(), 3);
}

}  // namespace
