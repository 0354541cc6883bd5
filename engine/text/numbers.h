#pragma once
// Numbers read from and written to text with the invariant "." decimal separator, whatever the culture:
// data files and configuration values are written that way, and a decimal comma must not be misread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Each parser trims white space first (see Trim) and answers none for anything but a whole number of
// its type: an empty text, stray characters, a decimal comma ("3,5"), and a value out of range.
// Integers: an optional sign and decimal digits ("+7", "-12"); "1e3" and "7.9" are not integers.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<unsigned> ParseUInt(std::string_view text);

// Decimal numbers: an optional sign, digits with an optional "." fraction (".5" and "5." included) and
// an optional exponent ("1e3", "2.5E-2"). No thousands separators, no "Infinity" or "NaN". A value too
// large for the type is none; one too small to represent reads as zero.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Hexadecimal digits, either case, no prefix, at most 8 of them ("ff" gives 255).
std::optional<std::uint32_t> ParseHex(std::string_view text);

// The shortest text that reads back as the same value, with ".": "0.1", "3", "-2.5", "1E+20", "1E-05".
// Plain digits are used while the decimal exponent stays in a readable range (for float up to
// 7 integer digits or as many as the value's own digits; for double 15), otherwise scientific notation.
// Not-a-number is "NaN" and the infinities "Infinity" and "-Infinity".
std::string FormatFloat(float value);
std::string FormatDouble(double value);

}  // namespace engine::text
