#pragma once
// Helpers on texts: capitalising, numbers and colours read from data, formatting, dates, booleans,
// name casing, truncation, address checks and slugs. Numbers are read with the invariant "." decimal
// separator, as the data files write them, whatever the culture.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/text/date_time.h"
#include "engine/text/format.h"

struct StringExtensions {
  // eachWord: the text lower-cased, then every word's first letter upper-cased (a word starts at a
  // letter that follows anything but a letter or an apostrophe). Without eachWord (the labels' form):
  // an empty text stays empty, a text of one character becomes lower case («A» gives «a»), and a
  // longer one gets its first character upper-cased and keeps every other as it was («san JUAN» gives
  // «San JUAN»). Letters of Spanish and Catalan (ñ, ç, accented vowels) case like any other.
  static std::string ToTitleCase(std::string_view text, bool eachWord);

  // ToDouble, truncated toward zero (and kept within the int range).
  static int ToInteger(std::string_view text, int defaultValue = 0);
  // The trimmed text as a decimal number with "."; the default when it does not read as one.
  static double ToDouble(std::string_view text, double defaultValue = 0);

  // "r, g, b" or "r, g, b, a", each a whole number 0 to 255 (alpha 255 unless there are exactly four
  // parts; parts after a fifth are ignored). Fewer than three parts, or a part that is no such number:
  // opaque white and false.
  static bool RgbaToColor(std::string_view text, engine::Color& colour);
  // Hexadecimal digits (at most 8) as an int; 0 when it does not read as one.
  static int HexToInt(std::string_view text);
  // "rrggbbaa": the first eight characters as red, green, blue and alpha. A shorter text, or one whose
  // first eight characters are not all hexadecimal digits: opaque white and false.
  static bool HexToColor(std::string_view text, engine::Color& colour);

  // Composite formatting: "{0}", "{1}"... (see engine::text::Format).
  template <class... Args>
  static std::string FormatWith(std::string_view text, const Args&... args) {
    return engine::text::Format(text, args...);
  }
  static std::string FormatWith(std::string_view text, std::span<const engine::text::FormatArg> args) {
    return engine::text::FormatList(text, args);
  }
  template <class First, class... More>
  static std::string Format(std::string_view format, const First& argument, const More&... more) {
    return engine::text::Format(format, argument, more...);
  }

  // "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss]" (or with "T"), "dd/MM/yyyy" and "dd/MM/yyyy HH:mm[:ss]";
  // the default otherwise, and for a date that does not exist.
  static std::optional<engine::text::DateTime> ToDateTime(
      std::string_view text, std::optional<engine::text::DateTime> defaultValue = std::nullopt);
  // "T" or "F" (any case), else "true" or "false" (any case, trimmed), else none.
  static std::optional<bool> ToBoolean(std::string_view text);

  static std::string GetValueOrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }
  static std::string GetValueOrDefault(const std::optional<std::string>& text, std::string defaultValue) {
    return text ? *text : defaultValue;
  }
  static bool IsNotNullOrEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

  // Lower-cased, with the first character and each character after a blank, a line feed, "-", "." or
  // ":" upper-cased; an upper-cased character never opens another, so of two separators in a row only
  // the first counts.
  static std::string ToUpperLowerNameVariant(std::string_view text);
  // Unchanged when maximumLength ≤ 3 or the text is not longer; else its first (maximumLength − 3)
  // characters without trailing blanks, then "...".
  static std::string Truncate(std::string_view text, int maximumLength);

  // Contains an http or https address.
  static bool IsValidUrl(std::string_view text);
  static bool IsValidEmailAddress(std::string_view text);

  // Every " " to "_", and back.
  static std::string SlugEncode(std::string_view text);
  static std::string SlugDecode(std::string_view text);
};
