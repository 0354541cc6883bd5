#include "foundation/extensions/string_extensions.h"

#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "engine/text/casing.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"

namespace {

// True when either conversion changes the character, which leaves out digits, blanks and
// punctuation.
bool HasCase(char32_t c) { return engine::text::ToUpper(c) != c || engine::text::ToLower(c) != c; }

engine::Color FromBytes(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
          static_cast<float>(a) / 255.f};
}

// Out-of-range values are refused, not clamped: "256" and "-1" both give none.
std::optional<int> ByteValue(std::string_view part) {
  auto value = engine::text::ParseInt(part);
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return value;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Takes exactly `length` digits, with no sign or blank, so "2024" builds up as 2, 20, 202, 2024. A
// field running past the end gives none.
std::optional<int> FixedNumber(std::string_view text, std::size_t offset, std::size_t length) {
  if (offset + length > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = offset; i < offset + length; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool ValidDate(const engine::text::DateTime& d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before it indexes kDays.
  if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  const int days = kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  return d.day <= days && d.hour >= 0 && d.hour < 24 && d.minute >= 0 && d.minute < 60 && d.second >= 0 &&
         d.second < 60;
}

// "HH:mm" or "HH:mm:ss" from `offset` to the end of the text.
bool ReadTime(std::string_view text, std::size_t offset, engine::text::DateTime& d) {
  // Callers have already read the character before `offset`, so the subtraction cannot wrap; a
  // text ending at the separator leaves length 0 and is refused.
  const std::size_t length = text.size() - offset;
  if (length != 5 && length != 8) return false;
  auto h = FixedNumber(text, offset, 2);
  auto m = FixedNumber(text, offset + 3, 2);
  if (!h || !m || text[offset + 2] != ':') return false;
  d.hour = *h;
  d.minute = *m;
  if (length == 8) {
    auto s = FixedNumber(text, offset + 6, 2);
    if (!s || text[offset + 5] != ':') return false;
    d.second = *s;
  }
  return true;
}

}  // namespace

std::string StringExtensions::ToTitleCase(std::string_view text, bool eachWord) {
  if (!eachWord) return engine::text::UpperFirstKeepRest(text);
  const std::string lower = engine::text::ToLower(text);
  std::string out;
  out.reserve(lower.size());
  bool inWord = false;
  for (engine::text::CodePoint c : engine::text::CodePoints(lower)) {
    // Invalid bytes end the current word, so a letter after them is upper-cased.
    if (!c.valid) {
      out.append(lower, c.offset, c.length);
      inWord = false;
      continue;
    }
    if (HasCase(c.value)) {
      // The text is already lower case, so only word starts need converting. A digit ends a word:
      // "mp3x" gives "Mp3X".
      engine::text::AppendUtf8(out, inWord ? c.value : engine::text::ToUpper(c.value));
      inWord = true;
    } else {
      out.append(lower, c.offset, c.length);
      // An apostrophe inside a word ("l'aigua") does not start a new one.
      inWord = inWord && (c.value == U'\'' || c.value == U'\u2019');
    }
  }
  return out;
}

int StringExtensions::ToInteger(std::string_view text, int defaultValue) {
  const double value = std::trunc(ToDouble(text, defaultValue));
  // Clamping comes before the cast because converting a double outside the int range is undefined:
  // "3000000000" gives the int maximum, while "-2.7" simply gives -2.
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double StringExtensions::ToDouble(std::string_view text, double defaultValue) {
  return engine::text::ParseDouble(text).value_or(defaultValue);
}

bool StringExtensions::RgbaToColor(std::string_view text, engine::Color& colour) {
  // White is set first so that every early return leaves the colour defined.
  colour = engine::Color::White();
  const std::vector<std::string> parts = engine::text::Split(text, ',');
  if (parts.size() < 3) return false;
  auto r = ByteValue(parts[0]);
  auto g = ByteValue(parts[1]);
  auto b = ByteValue(parts[2]);
  // Starting at 255 lets a text without alpha pass the check below as opaque.
  std::optional<int> a = 255;
  if (parts.size() == 4) a = ByteValue(parts[3]);
  if (!r || !g || !b || !a) return false;
  colour = FromBytes(*r, *g, *b, *a);
  return true;
}

int StringExtensions::HexToInt(std::string_view text) {
  // Eight digits fill all 32 bits, so "FFFFFFFF" comes back as -1.
  return static_cast<int>(engine::text::ParseHex(text).value_or(0));
}

bool StringExtensions::HexToColor(std::string_view text, engine::Color& colour) {
  colour = engine::Color::White();
  if (text.size() < 8) return false;
  // Digits are checked here because HexToInt answers 0 for unreadable text, which would pass for a
  // real channel value. Characters after the eighth are not looked at.
  for (std::size_t i = 0; i < 8; ++i) {
    if (!IsHexDigit(text[i])) return false;
  }
  colour = FromBytes(HexToInt(text.substr(0, 2)), HexToInt(text.substr(2, 2)), HexToInt(text.substr(4, 2)),
                     HexToInt(text.substr(6, 2)));
  return true;
}

std::optional<engine::text::DateTime> StringExtensions::ToDateTime(
    std::string_view text, std::optional<engine::text::DateTime> defaultValue) {
  const std::string_view t = engine::text::Trim(text);
  engine::text::DateTime d;
  bool read = false;
  // The separator positions choose the layout: dashes at 4 and 7 put the year first, slashes at 2
  // and 5 the day first. The size test must precede the indexing.
  if (t.size() >= 10 && t[4] == '-' && t[7] == '-') {
    auto y = FixedNumber(t, 0, 4);
    auto mo = FixedNumber(t, 5, 2);
    auto da = FixedNumber(t, 8, 2);
    if (y && mo && da) {
      d.year = *y;
      d.month = *mo;
      d.day = *da;
      // Ten characters are a date alone; anything longer needs a separator and a time that fills
      // the rest, so trailing text makes the read fail.
      read = t.size() == 10 || ((t[10] == ' ' || t[10] == 'T') && ReadTime(t, 11, d));
    }
  } else if (t.size() >= 10 && t[2] == '/' && t[5] == '/') {
    // Day before month: "03/04/2024" is 3 April.
    auto da = FixedNumber(t, 0, 2);
    auto mo = FixedNumber(t, 3, 2);
    auto y = FixedNumber(t, 6, 4);
    if (y && mo && da) {
      d.year = *y;
      d.month = *mo;
      d.day = *da;
      read = t.size() == 10 || (t[10] == ' ' && ReadTime(t, 11, d));
    }
  }
  // Catches well-formed but impossible values such as 2023-02-29 or 25:00. A partly filled d is
  // dropped here.
  if (!read || !ValidDate(d)) return defaultValue;
  return d;
}

std::optional<bool> StringExtensions::ToBoolean(std::string_view text) {
  // The single letters are compared untrimmed, so " t " falls through to none.
  if (text == "T" || text == "t") return true;
  if (text == "F" || text == "f") return false;
  const std::string lower = engine::text::ToLower(engine::text::Trim(text));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::string StringExtensions::ToUpperLowerNameVariant(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Starts true so that the first character is upper-cased: "ANA-maria" gives "Ana-Maria".
  bool upNext = true;
  for (engine::text::CodePoint c : engine::text::CodePoints(text)) {
    if (!c.valid) {
      out.append(text.substr(c.offset, c.length));
      // Invalid bytes use up the pending upper case, so a letter right after them is lower-cased.
      upNext = false;
      continue;
    }
    if (upNext) {
      engine::text::AppendUtf8(out, engine::text::ToUpper(c.value));
      upNext = false;
    } else {
      engine::text::AppendUtf8(out, engine::text::ToLower(c.value));
      upNext = c.value == U' ' || c.value == U'\n' || c.value == U'-' || c.value == U'.' || c.value == U':';
    }
  }
  return out;
}

std::string StringExtensions::Truncate(std::string_view text, int maximumLength) {
  // Length is counted in characters, not bytes, so a multi-byte letter is never cut in half.
  const std::vector<std::string> characters = engine::text::Characters(text);
  if (maximumLength <= 3 || static_cast<int>(characters.size()) <= maximumLength) return std::string(text);
  // Three places are kept for the dots, and dropping blanks can shorten the result further: "Hello
  // world" with a limit of 9 keeps "Hello ", then gives "Hello...", 8 characters.
  std::size_t keep = static_cast<std::size_t>(maximumLength - 3);
  while (keep > 0 && (characters[keep - 1] == " " || characters[keep - 1] == "\t")) --keep;
  std::string out;
  for (std::size_t i = 0; i < keep; ++i) out += characters[i];
  return out + "...";
}

bool StringExtensions::IsValidUrl(std::string_view text) {
  // Compiled once, on first use. The search accepts surrounding text, but the host needs at least
  // one dot.
  static const std::regex pattern(R"(http(s)?://([\w-]+\.)+[\w-]+(/[\w ./?%&=-]*)?)");
  return std::regex_search(text.begin(), text.end(), pattern);
}

bool StringExtensions::IsValidEmailAddress(std::string_view text) {
  // The whole text must match, with a final label of two to four characters after the last dot.
  static const std::regex pattern(R"(^[\w.-]+@([\w-]+\.)+[\w-]{2,4}$)");
  return std::regex_match(text.begin(), text.end(), pattern);
}

std::string StringExtensions::SlugEncode(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == ' ') c = '_';
  }
  return out;
}

std::string StringExtensions::SlugDecode(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Underscores present before encoding also become blanks: "a_b c" encodes to "a_b_c" and
    // decodes to "a b c".
    if (c == '_') c = ' ';
  }
  return out;
}
