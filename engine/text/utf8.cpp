/*
 * Decodes and encodes UTF-8 one code point at a time. DecodeAt is the basis of the CodePoints
 * range, and through it of counting and splitting into characters. A malformed sequence takes one
 * byte, so a walk advances and resumes at the following byte.
 */
#include "engine/text/utf8.h"

namespace engine::text {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

CodePoint Malformed(std::size_t offset) { return {kReplacementCharacter, offset, 1, false}; }

}  // namespace

// The lead byte fixes the length and gives the top bits, then each continuation byte adds six. For
// E2 82 AC the value goes 0x2, 0x82, 0x20AC.
CodePoint DecodeAt(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
  const std::size_t left = text.size() - offset;
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, offset, 1, true};

  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;  // below this the sequence is overlong
  // C0 and C1 could only start overlong forms, and leads above F4 would exceed U+10FFFF, so both
  // end up as malformed.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    return Malformed(offset);
  }
  // This must precede the loop, which would otherwise read past the end of a truncated sequence.
  if (left < length) return Malformed(offset);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return Malformed(offset);
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // Three- and four-byte leads can still carry overlong values: E0 80 80 yields 0, below 0x800.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Malformed(offset);
  return {value, offset, length, true};
}

void AppendUtf8(std::string& out, char32_t value) {
  // Replacing first means the branches below handle only encodable values; U+FFFD itself takes the
  // three-byte branch.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = kReplacementCharacter;
  if (value < 0x80) {
    out.push_back(static_cast<char>(value));
  } else if (value < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (value >> 6)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else if (value < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (value >> 12)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (value >> 18)));
    out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  }
}

std::string ToUtf8(char32_t value) {
  std::string out;
  AppendUtf8(out, value);
  return out;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (CodePoint c : CodePoints(text)) {
    (void)c;
    ++count;
  }
  return count;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  // Copies the source bytes instead of re-encoding the value, which would turn a malformed byte
  // into the three bytes of U+FFFD.
  for (CodePoint c : CodePoints(text)) out.emplace_back(text.substr(c.offset, c.length));
  return out;
}

}  // namespace engine::text
