// The shipped symbol font of the code words, as the game draws it: every key letter and the two
// digits draw a shape of their own, small letters draw their capitals' shapes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/source_folder.h"
#include "engine/text_render/font.h"

namespace {

bool SamePixels(const engine::Image& a, const engine::Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.GetPixel(x, y).a != b.GetPixel(x, y).a) return false;
    }
  }
  return true;
}

bool HasInk(const engine::Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.GetPixel(x, y).a > 0) return true;
    }
  }
  return false;
}

TEST(SymbolFont, EveryKeyDrawsAShapeOfItsOwn) {
  auto font = engine::Font::Open(engine::testing::SourceDataFolder() + "/fonts/RamatSymbols.ttf", 48);
  ASSERT_NE(font, nullptr);
  const std::string keys = "ABCDEFHIJKLMNOPQRSTUVWXYZ12";
  std::vector<engine::Image> shapes;
  for (const char key : keys) {
    const std::string text(1, key);
    shapes.push_back(font->Render(text, engine::Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(HasInk(shapes.back())) << key;
    if (key >= 'A' && key <= 'Z') {
      const std::string lower(1, static_cast<char>(key - 'A' + 'a'));
      EXPECT_TRUE(SamePixels(font->Render(lower, engine::Pixel{0, 0, 0, 255}), shapes.back())) << key;
    }
  }
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (std::size_t j = i + 1; j < shapes.size(); ++j)
      EXPECT_FALSE(SamePixels(shapes[i], shapes[j])) << keys[i] << " and " << keys[j];
  }
}

}  // namespace
