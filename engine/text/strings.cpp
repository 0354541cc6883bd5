/*
 * Trims and splits UTF-8 text; trimming decodes whole code points, since several Unicode spaces
 * take two or three bytes, while splitting compares single bytes.
 */
#include "engine/text/strings.h"

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

bool IsWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace

// The result is a view into the caller's text and lives no longer than that text. A malformed byte
// counts as content and stops the trimming.
std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const CodePoint c = DecodeAt(text, begin);
    if (!c.valid || !IsWhiteSpace(c.value)) break;
    begin += c.length;
  }
  std::size_t end = begin;  // one past the last code point that is not white space
  // Code points are decoded forwards, so the end is found by moving it past each non-space; inner
  // spaces are covered once later content follows.
  for (std::size_t i = begin; i < text.size();) {
    const CodePoint c = DecodeAt(text, i);
    i += c.length;
    if (!c.valid || !IsWhiteSpace(c.value)) end = i;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == separator) {
      pieces.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace engine::text
