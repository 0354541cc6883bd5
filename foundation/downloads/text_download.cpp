#include "foundation/downloads/text_download.h"

#include <utility>
#include <vector>

#include "engine/text/utf8.h"

namespace {

constexpr char32_t kReplacement = engine::text::kReplacementCharacter;

bool IsHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// UTF-16 code units to UTF-8, pairing surrogates; a lone surrogate reads as U+FFFD.
void AppendUtf16(std::string& out, const std::vector<std::uint16_t>& units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t u = units[i];
    if (IsHighSurrogate(u) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      const std::uint32_t low = units[++i];
      engine::text::AppendUtf8(out, static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      engine::text::AppendUtf8(out, kReplacement);
    } else {
      engine::text::AppendUtf8(out, static_cast<char32_t>(u));
    }
  }
}

std::string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
  std::vector<std::uint16_t> units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const std::uint16_t a = bytes[i];
    const std::uint16_t b = bytes[i + 1];
    units.push_back(static_cast<std::uint16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  std::string out;
  AppendUtf16(out, units);
  if (bytes.size() % 2 != 0) engine::text::AppendUtf8(out, kReplacement);
  return out;
}

std::string DecodeUtf32(std::span<const std::uint8_t> bytes) {
  std::string out;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    const std::uint32_t value =
        static_cast<std::uint32_t>(bytes[i]) | (static_cast<std::uint32_t>(bytes[i + 1]) << 8) |
        (static_cast<std::uint32_t>(bytes[i + 2]) << 16) | (static_cast<std::uint32_t>(bytes[i + 3]) << 24);
    // AppendUtf8 turns surrogates and values beyond U+10FFFF into U+FFFD.
    engine::text::AppendUtf8(out, static_cast<char32_t>(value));
  }
  if (bytes.size() % 4 != 0) engine::text::AppendUtf8(out, kReplacement);
  return out;
}

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
  const std::string raw(bytes.begin(), bytes.end());
  std::string out;
  out.reserve(raw.size());
  for (engine::text::CodePoint c : engine::text::CodePoints(raw)) {
    if (c.valid) {
      out.append(raw, c.offset, c.length);
    } else {
      engine::text::AppendUtf8(out, kReplacement);
    }
  }
  return out;
}

int Base64Value(std::uint8_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// RFC 2152: ASCII stands for itself; "+" opens modified base64 of UTF-16 units, closed by "-" (which
// is absorbed) or by any other character; "+-" is a plain "+".
std::string DecodeUtf7(std::span<const std::uint8_t> bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t c = bytes[i];
    if (c != '+') {
      engine::text::AppendUtf8(out, c < 0x80 ? static_cast<char32_t>(c) : kReplacement);
      ++i;
      continue;
    }
    ++i;
    if (i < bytes.size() && bytes[i] == '-') {
      out += '+';
      ++i;
      continue;
    }
    std::vector<std::uint16_t> units;
    std::uint32_t bits = 0;
    int bitCount = 0;
    while (i < bytes.size() && Base64Value(bytes[i]) >= 0) {
      bits = (bits << 6) | static_cast<std::uint32_t>(Base64Value(bytes[i]));
      bitCount += 6;
      if (bitCount >= 16) {
        bitCount -= 16;
        units.push_back(static_cast<std::uint16_t>((bits >> bitCount) & 0xFFFF));
      }
      ++i;
    }
    AppendUtf16(out, units);
    if (i < bytes.size() && bytes[i] == '-') ++i;
  }
  return out;
}

}  // namespace

std::shared_ptr<TextDownload> TextDownload::Create(engine::Uri uri, PriorityType priority,
                                                   Encoding encoding) {
  return std::shared_ptr<TextDownload>(new TextDownload(std::move(uri), priority, encoding));
}

TextDownload::TextDownload(engine::Uri uri, PriorityType priority, Encoding encoding)
    : Download(std::move(uri), priority), encoding_(encoding) {}

std::string TextDownload::Decode(std::span<const std::uint8_t> bytes, Encoding encoding) {
  switch (encoding) {
    case Encoding::ASCII: {
      std::string out;
      out.reserve(bytes.size());
      for (std::uint8_t b : bytes) out += b < 0x80 ? static_cast<char>(b) : '?';
      return out;
    }
    case Encoding::BigEndianUnicode:
      return DecodeUtf16(bytes, true);
    case Encoding::Unicode:
      return DecodeUtf16(bytes, false);
    case Encoding::UTF7:
      return DecodeUtf7(bytes);
    case Encoding::UTF8:
      return DecodeUtf8(bytes);
    case Encoding::UTF32:
      return DecodeUtf32(bytes);
  }
  return {};
}

void TextDownload::DownloadCompleted() {
  Download::DownloadCompleted();
  if (!OnTextCompleted.HasListeners()) return;
  const auto bytes = Bytes();
  const std::string text = bytes ? Decode(*bytes, encoding_) : std::string();
  OnTextCompleted.Raise(*this, text);
}
