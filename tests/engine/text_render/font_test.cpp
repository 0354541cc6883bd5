/*
 * Checks measuring, wrapping, rendering and caching of text with a real TrueType font. The fixture
 * looks for a font on the machine and skips its tests when there is none. As the font can differ
 * between machines, expectations are relations between measurements, or widths taken from the font
 * itself, and not fixed pixel numbers. Ink, meaning pixels with alpha above zero, is what the
 * drawing tests look at.
 */
#include "engine/text_render/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/text_render/font_cache.h"

namespace {

using engine::Font;
using engine::Image;
using engine::Pixel;
using engine::TextAlign;

// A font of the machine: DejaVu Sans where it is installed, otherwise any TrueType file.
std::string FindTestFont() {
  namespace fs = std::filesystem;
  std::string any;
  // Passing an error code keeps the filesystem calls below from throwing on a missing or
  // unreadable folder.
  std::error_code error;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(root, error)) continue;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
         it != end; it.increment(error)) {
      if (error) break;
      if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
      // The first .ttf met is only a fallback: the walk goes on in case the preferred font turns
      // up later.
      if (any.empty() && it->path().extension() == ".ttf") any = it->path().string();
    }
  }
  return any;
}

// Opens the found font at 32 pixels before each test. A skip or a fatal failure in SetUp keeps the
// test body from running, so the tests may use font_ without a null check.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = FindTestFont();
    if (path_.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    font_ = Font::Open(path_, 32);
    ASSERT_NE(font_, nullptr);
  }

  std::string path_;
  std::unique_ptr<Font> font_;
};

int InkCount(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) count += image.GetPixel(x, y).a > 0 ? 1 : 0;
  }
  return count;
}

// Leftmost and rightmost columns with ink in the rows [top, bottom).
std::pair<int, int> InkColumns(const Image& image, int top, int bottom) {
  // These starting values are an empty range: with no ink in the rows the result is {width, -1},
  // first greater than last.
  int first = image.Width();
  int last = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.GetPixel(x, y).a > 0) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

// The size check must come first, since the three-iterator std::equal reads as many bytes from b
// as a has.
bool SamePixels(const Image& a, const Image& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Bytes().begin(), a.Bytes().end(), b.Bytes().begin());
}

TEST_F(FontTest, WidthGrowsWithTheTextAndHeightWithTheLines) {
  for (const std::string text : {"Ñandú Ç l·l", "Col·legi, caçador i pingüí", "WAVE ttt"}) {
    int previous = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
      // Bytes of the form 10xxxxxx continue a character, so a prefix ending before one would cut
      // that character in half.
      if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
      const int width = font_->Measure(text.substr(0, end)).width;
      // Equal widths are allowed, as a further character need not widen the line.
      EXPECT_GE(width, previous) << text.substr(0, end);
      previous = width;
    }
    EXPECT_GT(previous, font_->Measure(text.substr(0, 1)).width) << text;
  }
  const auto one = font_->Measure("Ñandú");
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_EQ(one.height, font_->Height());
  EXPECT_EQ(one.lineHeight, font_->LineHeight());
  EXPECT_EQ(one.ascent, font_->Ascent());
  EXPECT_GT(one.ascent, 0);
  const auto three = font_->Measure("a\nb\nc");
  EXPECT_EQ(three.lineCount, 3);
  // Three lines take two line steps plus the height of the last line: the gap between lines is not
  // added below the text.
  EXPECT_EQ(three.height, 2 * font_->LineHeight() + font_->Height());
  const auto none = font_->Measure("");
  EXPECT_EQ(none.lineCount, 0);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(none.height, 0);
}

TEST_F(FontTest, SpanishAndCatalanTextDrawsRealGlyphs) {
  const Image text = font_->Render("Ñandú Ç l·l", Pixel{0, 0, 0, 255});
  const auto size = font_->Measure("Ñandú Ç l·l");
  ASSERT_FALSE(text.Empty());
  EXPECT_EQ(text.Width(), size.width);
  EXPECT_EQ(text.Height(), size.height);
  EXPECT_GT(InkCount(text), 100);

  // A character the font lacks draws its placeholder box; each of these must draw something
  // else, and its accent must change the plain letter.
  const Image missing = font_->Render("\U0010FFFD", Pixel{});
  struct Case {
    const char* accented;
    const char* plain;
  };
  for (const Case& c : {Case{"ñ", "n"},
                        {"Ñ", "N"},
                        {"ç", "c"},
                        {"Ç", "C"},
                        {"à", "a"},
                        {"é", "e"},
                        {"è", "e"},
                        {"í", "i"},
                        {"ï", "i"},
                        {"ó", "o"},
                        {"ò", "o"},
                        {"ú", "u"},
                        {"ü", "u"},
                        {"l·l", "ll"},
                        {"¿", "?"},
                        {"¡", "!"}}) {
    const Image accented = font_->Render(c.accented, Pixel{});
    EXPECT_GT(InkCount(accented), 0) << c.accented;
    EXPECT_FALSE(SamePixels(accented, missing)) << c.accented;
    // "l·l" is compared with "ll", so the middle dot has to leave a mark of its own.
    EXPECT_FALSE(SamePixels(accented, font_->Render(c.plain, Pixel{}))) << c.accented;
  }
}

TEST_F(FontTest, RenderUsesTheColourAndScalesCoverageByItsAlpha) {
  const Image image = font_->Render("Hola", Pixel{200, 10, 30, 128});
  int strongest = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Pixel p = image.GetPixel(x, y);
      // The colour is checked on pixels without ink too: coverage goes into alpha alone and never
      // darkens the colour.
      ASSERT_EQ(p.r, 200);
      ASSERT_EQ(p.g, 10);
      ASSERT_EQ(p.b, 30);
      strongest = std::max<int>(strongest, p.a);
    }
  }
  // Full coverage times an alpha of 128 gives at most 128. The lower bound leaves a little room
  // for a glyph that never covers a whole pixel.
  EXPECT_GE(strongest, 120);
  EXPECT_LE(strongest, 128);
  EXPECT_TRUE(font_->Render("", Pixel{}).Empty());
  // Lines without width make an image with no pixels, whatever their number.
  EXPECT_TRUE(font_->Render("\n\n", Pixel{}).Empty());
}

TEST_F(FontTest, WrapBreaksAtSpacesAndCutsLongWordsBetweenCharacters) {
  // Widths come from the font in use, so the same cases hold for whichever font was found.
  const int unoDos = font_->LineWidth("uno dos");
  struct Case {
    std::string text;
    int maxWidth;
    std::vector<std::string> lines;
  };
  // A width of 0 means no wrapping, so only newlines break. A text exactly as wide as the limit
  // fits, and one pixel less moves "dos" down. Spaces at a break are dropped, even two of them,
  // "\r\n" counts as one break, and a final newline leaves an empty last line.
  const std::vector<Case> cases = {
      {"uno dos tres", 0, {"uno dos tres"}},
      {"uno dos tres", unoDos, {"uno dos", "tres"}},
      {"uno dos tres", unoDos - 1, {"uno", "dos", "tres"}},
      {"uno  dos", font_->LineWidth("uno"), {"uno", "dos"}},
      {"a\n\nb", 0, {"a", "", "b"}},
      {"a\r\nb\n", 0, {"a", "b", ""}},
      {"uno dos\ntres", 100000, {"uno dos", "tres"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(font_->WrapLines(c.text, c.maxWidth), c.lines) << c.text << " in " << c.maxWidth;
  }

  // Cut words keep every character whole and every line within the width.
  const std::string word = "ñçàl·lñçàl·lñçà";
  // The limit is the width of two characters, so the fifteen-character word has to be cut several
  // times.
  const int maxWidth = font_->LineWidth("ñç");
  const auto lines = font_->WrapLines(word, maxWidth);
  EXPECT_GT(lines.size(), 3u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(font_->LineWidth(line), maxWidth) << line;
    // Fatal, because the next check reads the first byte of the line.
    ASSERT_FALSE(line.empty());
    EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << "line starts inside a character";
    joined += line;
  }
  // The pieces join back to the word, so cutting adds no hyphen and loses nothing.
  EXPECT_EQ(joined, word);
  // Narrower than any character: one character a line, never an endless loop.
  EXPECT_EQ(font_->WrapLines("ñç", 1), (std::vector<std::string>{"ñ", "ç"}));

  const auto wrapped = font_->Measure("uno dos tres", unoDos);
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_EQ(wrapped.width, unoDos);
}

TEST_F(FontTest, AlignmentPlacesShortLinesWithinTheWidest) {
  // The wide first line sets the image width, which leaves the narrow "i" plenty of room to move
  // in.
  const std::string text = "MMMMMMMM\ni";
  const int secondTop = font_->LineHeight();
  const int bottom = font_->Measure(text).height;
  const Image left = font_->Render(text, Pixel{}, 0, TextAlign::Left);
  const Image center = font_->Render(text, Pixel{}, 0, TextAlign::Center);
  const Image right = font_->Render(text, Pixel{}, 0, TextAlign::Right);
  const int width = left.Width();
  // Only the rows of the second line are searched, as the first line has ink across the whole
  // width.
  const auto leftInk = InkColumns(left, secondTop, bottom);
  const auto centerInk = InkColumns(center, secondTop, bottom);
  const auto rightInk = InkColumns(right, secondTop, bottom);
  EXPECT_LT(leftInk.second, width / 4);
  EXPECT_GT(centerInk.first, width / 3);
  EXPECT_LT(centerInk.second, width * 2 / 3);
  EXPECT_GT(rightInk.first, width * 3 / 4);
  EXPECT_LT(rightInk.second, width);
}

TEST_F(FontTest, RepeatedTextsDrawTheSameAndTheCacheStaysBounded) {
  const Image first = font_->Render("Ñandú Ç l·l", Pixel{1, 2, 3, 255});
  const Image again = font_->Render("Ñandú Ç l·l", Pixel{1, 2, 3, 255});
  EXPECT_TRUE(SamePixels(first, again));
  EXPECT_GT(font_->CachedLineBytes(), 0u);

  // Large glyphs and 120 different lines are meant to press on the cache limit, which is checked
  // after each render so that a brief overshoot shows as well.
  std::unique_ptr<Font> big = Font::Open(path_, 64);
  ASSERT_NE(big, nullptr);
  for (int i = 0; i < 120; ++i) {
    (void)big->Render("Línia número " + std::to_string(i) + " del llibre", Pixel{});
    ASSERT_LE(big->CachedLineBytes(), Font::kLineCacheBytes);
  }
  // Lines pushed out of the cache draw as before.
  std::unique_ptr<Font> fresh = Font::Open(path_, 64);
  // The fresh font has drawn nothing before, so it gives the reference for the line that big drew
  // first.
  EXPECT_TRUE(SamePixels(big->Render("Línia número 0 del llibre", Pixel{}),
                         fresh->Render("Línia número 0 del llibre", Pixel{})));
}

TEST_F(FontTest, TheCacheOpensEachPathAndSizeOnceAndLogsAMissingFileOnce) {
  engine::FontCache cache;
  Font* a = cache.Get(path_, 20);
  ASSERT_NE(a, nullptr);
  // The same pointer comes back for the same path and size, while a different size gets a font of
  // its own.
  EXPECT_EQ(cache.Get(path_, 20), a);
  Font* b = cache.Get(path_, 21);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->PixelSize(), 21);

  engine::log::Capture capture;
  const std::string missing = "/nonexistent/ramat/Missing.ttf";
  EXPECT_EQ(cache.Get(missing, 20), nullptr);
  EXPECT_EQ(cache.Get(missing, 20), nullptr);
  // Both calls give null but only the first logs, so the cache has to remember failures as well as
  // fonts.
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
  EXPECT_TRUE(capture.ContainsText("Cannot open font '/nonexistent/ramat/Missing.ttf' at size 20"));
}

TEST(Font, BadSizesAndFilesGiveNoneWithAnError) {
  engine::log::Capture capture;
  EXPECT_EQ(Font::Open("/nonexistent/font.ttf", 12), nullptr);
  // This test does not use the fixture, so it runs without any font and the path may then be
  // empty. The size message expected below still has to appear, which needs the size to be checked
  // before the file.
  EXPECT_EQ(Font::Open(FindTestFont(), 0), nullptr);
  EXPECT_EQ(Font::Open(FindTestFont(), -4), nullptr);
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 3);
  EXPECT_TRUE(capture.ContainsText("the size must be positive"));
}

}  // namespace
