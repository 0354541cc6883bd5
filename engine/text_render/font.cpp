/*
 * Opens a font through SDL_ttf, breaks text into lines, and draws those lines into an RGBA image.
 * Measure and Render both start from WrapLines and use the same height formula, so their sizes
 * agree. Render asks LineCoverage for each line's glyph alpha, which is stored without colour, so
 * one cached line serves different colours and alignments. The list holds the lines in order of
 * use, the map finds them by text, and cachedBytes_ must change together with both.
 */
#include "engine/text_render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/log/log.h"

namespace engine {
namespace {

// Starts the library on first use. Later calls find it running and return at once.
bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    return false;
  }
  return true;
}

// Steps over the lead byte and the continuation bytes (10xxxxxx) after it, so a cut does not split
// a UTF-8 sequence. `at` must be inside the text.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

// Owns the TTF_Font and closes it on destruction. Defining it here keeps SDL_ttf types out of the
// header.
struct Font::Handle {
  TTF_Font* font;
  ~Handle() { TTF_CloseFont(font); }
};

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
  const std::string what = "Cannot open font '" + path + "' at size " + std::to_string(pixelSize) + ": ";
  if (pixelSize <= 0) {
    log::Error(what + "the size must be positive");
    return nullptr;
  }
  if (!EnsureTtf()) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (font == nullptr) {
    log::Error(what + TTF_GetError());
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(path, pixelSize, std::unique_ptr<Handle>(new Handle{font})));
}

Font::Font(std::string path, int pixelSize, std::unique_ptr<Handle> handle)
    : path_(std::move(path)), pixelSize_(pixelSize), handle_(std::move(handle)) {}

// Defaulted here because unique_ptr needs the complete Handle type to delete it.
Font::~Font() = default;

int Font::Height() const { return TTF_FontHeight(handle_->font); }
int Font::LineHeight() const { return TTF_FontLineSkip(handle_->font); }
int Font::Ascent() const { return TTF_FontAscent(handle_->font); }
int Font::Descent() const { return TTF_FontDescent(handle_->font); }

int Font::LineWidth(std::string_view line) const {
  if (line.empty()) return 0;
  int width = 0;
  int height = 0;
  // The copy supplies the terminating null that a string_view does not guarantee. A failed
  // measurement counts as width 0.
  if (TTF_SizeUTF8(handle_->font, std::string(line).c_str(), &width, &height) != 0) return 0;
  return width;
}

// Each paragraph is either taken whole or filled greedily word by word. With maxWidth 0 or less,
// only "\n" breaks lines, and a text ending in "\n" yields a final empty line.
std::vector<std::string> Font::WrapLines(std::string_view text, int maxWidth) const {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
    // Drops the '\r' of a "\r\n" ending so that it is neither measured nor drawn.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);

    if (maxWidth <= 0 || LineWidth(paragraph) <= maxWidth) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      bool open = false;  // `line` may be open and empty when the paragraph starts with spaces
      std::size_t at = 0;
      while (true) {
        const std::size_t space = paragraph.find(' ', at);
        const std::string_view word =
            paragraph.substr(at, space == std::string_view::npos ? space : space - at);
        // The joined line is measured as a whole, not as a sum of word widths, because kerning and
        // rounding can make the two differ.
        std::string candidate = open ? line + " " + std::string(word) : std::string(word);
        if (LineWidth(candidate) <= maxWidth) {
          line = std::move(candidate);
        } else if (word.empty()) {
          // A run of spaces at the break: the line ends and the spaces go with the break.
          if (open) lines.push_back(line);
          line.clear();
          // The line has just been stored, so closing it keeps the push after the loop from adding
          // it again when the paragraph ends here.
          open = false;
          if (space == std::string_view::npos) break;
          at = space + 1;
          continue;
        } else {
          if (open) lines.push_back(line);
          line.clear();
          // A word too wide for a line of its own is cut between characters.
          for (std::size_t c = 0; c < word.size();) {
            const std::size_t next = NextCharacter(word, c);
            std::string longer = line + std::string(word.substr(c, next - c));
            // The test for an empty line lets a single character wider than maxWidth stand alone;
            // without it, empty lines would be stored. A word that fits simply passes through
            // uncut, and its last part stays open for the words that follow.
            if (!line.empty() && LineWidth(longer) > maxWidth) {
              lines.push_back(line);
              line = std::string(word.substr(c, next - c));
            } else {
              line = std::move(longer);
            }
            c = next;
          }
        }
        open = true;
        if (space == std::string_view::npos) break;
        at = space + 1;
      }
      if (open) lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

TextMetrics Font::Measure(std::string_view text, int maxWidth) const {
  TextMetrics metrics;
  metrics.lineHeight = LineHeight();
  metrics.ascent = Ascent();
  const std::vector<std::string> lines = WrapLines(text, maxWidth);
  metrics.lineCount = static_cast<int>(lines.size());
  for (const std::string& line : lines) metrics.width = std::max(metrics.width, LineWidth(line));
  // With three lines, a line height of 20 and a font height of 18, this gives 2 * 20 + 18 = 58.
  if (!lines.empty()) metrics.height = (metrics.lineCount - 1) * metrics.lineHeight + Height();
  return metrics;
}

// Returns the line's alpha from the cache or draws it first; null means drawing failed. The
// pointer is for use before the next call, which may evict the entry or overwrite uncached_.
const Font::Coverage* Font::LineCoverage(const std::string& line) {
  if (auto found = lineIndex_.find(line); found != lineIndex_.end()) {
    // splice moves the node to the front without copying, so the iterator stored in lineIndex_
    // stays valid.
    lines_.splice(lines_.begin(), lines_, found->second);
    return &found->second->second;
  }
  // Drawn in opaque white because only the alpha is kept; Render applies the colour.
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(handle_->font, line.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* argb = drawn;
  if (drawn != nullptr && drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
    argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
  }
  if (argb == nullptr) {
    log::Warning("Cannot draw text '" + line + "' in font '" + path_ + "': " + TTF_GetError());
    return nullptr;
  }
  Coverage coverage;
  coverage.width = argb->w;
  coverage.height = argb->h;
  coverage.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    // Rows are located by pitch, which may exceed width * 4 when the surface pads them.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                      static_cast<std::size_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      coverage.alpha[static_cast<std::size_t>(y) * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
  }
  SDL_FreeSurface(argb);

  const std::size_t bytes = coverage.alpha.size();
  // Such a line could not fit even in an empty cache, and trying would evict all the others first.
  if (bytes > kLineCacheBytes) {
    uncached_ = std::move(coverage);
    return &uncached_;
  }
  while (!lines_.empty() && cachedBytes_ + bytes > kLineCacheBytes) {
    cachedBytes_ -= lines_.back().second.alpha.size();
    // The map entry goes before the list node, because its key is read from that node.
    lineIndex_.erase(lines_.back().first);
    lines_.pop_back();
  }
  lines_.emplace_front(line, std::move(coverage));
  lineIndex_[line] = lines_.begin();
  cachedBytes_ += bytes;
  return &lines_.front().second;
}

Image Font::Render(std::string_view text, Pixel color, int maxWidth, TextAlign align) {
  const std::vector<std::string> lines = WrapLines(text, maxWidth);
  std::vector<int> widths;
  int width = 0;
  for (const std::string& line : lines) {
    widths.push_back(LineWidth(line));
    width = std::max(width, widths.back());
  }
  // Text made only of empty lines also ends here, since its width is 0.
  if (lines.empty() || width == 0) return Image();
  const int lineHeight = LineHeight();
  const int height = (static_cast<int>(lines.size()) - 1) * lineHeight + Height();
  Image image(width, height, PixelFormat::RGBA32);
  // Transparent pixels carry the text's colour, so that filtering at the edges does not darken it.
  image.FillRect(PixelRect{0, 0, width, height}, Pixel{color.r, color.g, color.b, 0});
  std::span<std::uint8_t> bytes = image.MutableBytes();

  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line has nothing to draw but keeps its place, since `top` is computed from the
    // index.
    if (lines[i].empty()) continue;
    const Coverage* coverage = LineCoverage(lines[i]);
    if (coverage == nullptr) continue;
    int left = 0;
    if (align == TextAlign::Center) left = (width - widths[i]) / 2;
    if (align == TextAlign::Right) left = width - widths[i];
    const int top = static_cast<int>(i) * lineHeight;
    // The bounds clip glyphs to the image, as a drawn surface may be larger than the measured
    // size.
    for (int y = 0; y < coverage->height && top + y < height; ++y) {
      for (int x = 0; x < coverage->width && left + x < width; ++x) {
        // Coverage 128 with colour alpha 128 gives 128 * 128 / 255 = 64.
        const int a = coverage->alpha[static_cast<std::size_t>(y) * coverage->width + x] * color.a / 255;
        // Lines may overlap when the font's line height is below its glyph height: keep the
        // stronger coverage instead of overwriting.
        std::uint8_t& target = bytes[(static_cast<std::size_t>(top + y) * width + left + x) * 4 + 3];
        target = std::max<std::uint8_t>(target, static_cast<std::uint8_t>(a));
      }
    }
  }
  return image;
}

}  // namespace engine
