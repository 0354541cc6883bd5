/*
 * Changes letter case one code point at a time with range checks and arithmetic, without
 * consulting a locale. The string versions of ToUpper and ToLower pass the char32_t versions to
 * MapEach, which decodes the text, maps it and joins the result. The two first-letter functions
 * cut the text after its first code point and case each side separately.
 */
#include "engine/text/casing.h"

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

// In most of Latin Extended-A the capital and small letters alternate; these runs say which comes first.
bool CapitalIsEven(char32_t c) {
  // The gaps hold code points that break the alternation, such as 0x0130 and 0x0131, which are not
  // a pair and are mapped one by one below.
  return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
}
bool CapitalIsOdd(char32_t c) { return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E); }

template <class Map>
std::string MapEach(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (CodePoint c : CodePoints(text)) {
    const char32_t mapped = c.valid ? map(c.value) : c.value;
    // Unchanged and malformed input is copied from the source bytes, never encoded again.
    if (!c.valid || mapped == c.value) {
      out.append(text.substr(c.offset, c.length));
    } else {
      AppendUtf8(out, mapped);
    }
  }
  return out;
}

}  // namespace

char32_t ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, which sits among the letters.
  if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7) return c - 0x20;
  // The capital of ÿ lies outside Latin-1; subtracting 0x20 would give 0xDF, which is ß.
  if (c == 0xFF) return 0x0178;
  if (CapitalIsEven(c)) return c & ~char32_t{1};
  // Here the small letter is the even one: 0x013A gives 0x0139, and 0x0139 stays.
  if (CapitalIsOdd(c)) return (c % 2 == 0) ? c - 1 : c;
  if (c == 0x0131) return U'I';  // dotless i
  if (c == 0x017F) return U'S';  // long s
  return c;
}

char32_t ToLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c < 0x80) return c;
  if ((c >= 0xC0 && c <= 0xDE) && c != 0xD7) return c + 0x20;
  if (c == 0x0178) return 0xFF;
  if (CapitalIsEven(c)) return c | char32_t{1};
  if (CapitalIsOdd(c)) return (c % 2 == 1) ? c + 1 : c;
  if (c == 0x0130) return U'i';  // capital I with dot
  return c;
}

std::string ToUpper(std::string_view text) {
  return MapEach(text, [](char32_t c) { return ToUpper(c); });
}

std::string ToLower(std::string_view text) {
  return MapEach(text, [](char32_t c) { return ToLower(c); });
}

std::string UpperFirstKeepRest(std::string_view text) {
  if (text.empty()) return {};
  const CodePoint first = DecodeAt(text, 0);
  if (first.length == text.size()) return ToLower(text);
  return ToUpper(text.substr(0, first.length)) + std::string(text.substr(first.length));
}

std::string UpperFirstLowerRest(std::string_view text) {
  if (text.empty()) return {};
  const CodePoint first = DecodeAt(text, 0);
  return ToUpper(text.substr(0, first.length)) + ToLower(text.substr(first.length));
}

}  // namespace engine::text
