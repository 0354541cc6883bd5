#pragma once
// A TrueType font at one pixel size: measures UTF-8 text and rasterises it, one line or wrapped,
// into RGBA pictures; recently drawn lines are kept so that redrawing the same text is cheap.

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/image/image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextMetrics {
  int width = 0;       // the widest line
  int height = 0;      // (lineCount - 1) × lineHeight + the font's height; 0 for no line
  int lineHeight = 0;  // from one baseline to the next
  int ascent = 0;      // from the top of a line to its baseline
  int lineCount = 0;   // "" has no line; every "\n" starts one more
};

class Font {
 public:
  // Lines drawn before are kept up to this many bytes of coverage per font, the least recently
  // drawn dropped first.
  static constexpr std::size_t kLineCacheBytes = 2u << 20;

  // None, with an error logged, when the file cannot be opened as a font or the size is not
  // positive.
  static std::unique_ptr<Font> Open(const std::string& path, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const { return path_; }
  int PixelSize() const { return pixelSize_; }
  int Height() const;      // of one line of text
  int LineHeight() const;  // baseline to baseline
  int Ascent() const;
  int Descent() const;  // below the baseline, negative

  // Lines break at "\n" and, when maxWidth > 0, at spaces so that no line is wider than
  // maxWidth; a word wider than that alone is broken between characters. The space at a
  // break is dropped.
  std::vector<std::string> WrapLines(std::string_view text, int maxWidth = 0) const;
  TextMetrics Measure(std::string_view text, int maxWidth = 0) const;
  int LineWidth(std::string_view line) const;

  // The text in `color` (alpha scales the coverage) on transparent pixels of the same colour,
  // Measure's width × height; each line aligned within the widest. Empty when there is nothing
  // to draw.
  Image Render(std::string_view text, Pixel color, int maxWidth = 0, TextAlign align = TextAlign::Left);

  std::size_t CachedLineBytes() const { return cachedBytes_; }

 private:
  struct Handle;
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };
  using LruList = std::list<std::pair<std::string, Coverage>>;

  Font(std::string path, int pixelSize, std::unique_ptr<Handle> handle);
  const Coverage* LineCoverage(const std::string& line);

  std::string path_;
  int pixelSize_;
  std::unique_ptr<Handle> handle_;
  LruList lines_;  // most recently drawn first
  std::unordered_map<std::string, LruList::iterator> lineIndex_;
  std::size_t cachedBytes_ = 0;
  Coverage uncached_;  // a line too large for the cache, kept only until the next one
};

}  // namespace engine
