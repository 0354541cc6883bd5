/*
 * Checks on small images that filling a rectangle touches only the pixels it covers and that
 * scaling gives the requested size, format and colour.
 */
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "foundation/extensions/texture_extensions.h"

namespace {

TEST(TextureExtensions, SetRectFillsExactlyTheRectangleAndMarksTheChange) {
  auto texture = engine::Texture::Create(engine::Image(4, 3));
  const auto before = texture->image().Version();
  // The rectangle starts at (1, 1) and is 2 wide and 5 high, but the image has only three rows. It
  // must be clipped to x 1 to 2 and y 1 to 2.
  TextureExtensions::SetRect(*texture, 1, 1, 2, 5, {1, 0, 0, 1});
  EXPECT_NE(texture->image().Version(), before) << "renderers upload it again";
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 1 && x < 3 && y >= 1;
      const engine::Pixel expected = inside ? engine::Pixel{255, 0, 0, 255} : engine::Pixel{0, 0, 0, 0};
      EXPECT_EQ(texture->image().GetPixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(TextureExtensions, ScaleTextureKeepsTheAspectWhenAsked) {
  engine::Image image(4, 2);
  image.FillRect({0, 0, 4, 2}, {0, 0, 255, 255});
  const auto source = engine::Texture::Create(image, "pic");
  // The source is twice as wide as high, so fitting it into 2 by 2 keeps the width and halves the
  // height to 1.
  const auto kept = TextureExtensions::ScaleTexture(*source, 2, 2, true);
  EXPECT_EQ(kept->width(), 2);
  EXPECT_EQ(kept->height(), 1);
  EXPECT_EQ(kept->image().GetPixel(1, 0), (engine::Pixel{0, 0, 255, 255}));
  const auto stretched = TextureExtensions::ScaleTexture(*source, 3, 5, false);
  EXPECT_EQ(stretched->width(), 3);
  EXPECT_EQ(stretched->height(), 5);
  EXPECT_EQ(stretched->image().Format(), source->image().Format());
}

}  // namespace
