/*
 * Converts between text and numbers without consulting the locale, on top of std::from_chars and
 * std::to_chars. The public functions are thin instances of the templates here, except for
 * hexadecimal, which has its own loop. Parsing trims first and succeeds only when the whole
 * remaining text is consumed. Reals pass a syntax check before conversion, and that check also
 * supplies what is needed to tell overflow from underflow. Formatting takes the shortest digits
 * from the library and places the decimal point itself.
 */
#include "engine/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/text/strings.h"

namespace engine::text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading '+', so it is removed here. The digit check after it
  // keeps "+-5" from reading as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && !IsDigit(text.front())) return std::nullopt;
  }
  if constexpr (std::is_unsigned_v<Int>) {
    if (text.front() == '-') return std::nullopt;
  }
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // ptr stops at the first character that is not part of the number: "7.9" leaves it at the '.',
  // so the text is refused rather than cut to 7. Overflow arrives through ec.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Checks the decimal-number syntax and tells whether the magnitude is at least 1, which decides
// between overflow and underflow when the conversion is out of range.
struct DecimalShape {
  bool ok = false;
  bool negative = false;
  bool atLeastOne = false;
  bool zero = true;
};

// Walks sign, digits, fraction and exponent in one pass. Each syntax error returns early with ok
// still false, and the other fields count only when ok is true.
DecimalShape Inspect(std::string_view text) {
  DecimalShape shape;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    shape.negative = text[i] == '-';
    ++i;
  }
  std::int64_t leadingPower = std::numeric_limits<std::int64_t>::min();  // power of ten of the first nonzero
  std::int64_t integerDigits = 0;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits, ++integerDigits) {
    if (text[i] != '0' && shape.zero) {
      shape.zero = false;
      leadingPower = integerDigits;  // counted from the left, fixed below
    }
  }
  // Turns the index from the left into a power of ten: "250" has three integer digits and its
  // first nonzero at index 0, so the power is 2.
  if (!shape.zero) leadingPower = integerDigits - 1 - leadingPower;
  if (i < text.size() && text[i] == '.') {
    ++i;
    std::int64_t place = -1;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits, --place) {
      if (text[i] != '0' && shape.zero) {
        shape.zero = false;
        leadingPower = place;
      }
    }
  }
  if (digits == 0) return shape;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) return shape;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      // Further digits are still consumed but no longer added, so a very long exponent cannot
      // overflow; the value stays below 10^10, far beyond the range of a double.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return shape;
  shape.ok = true;
  // "0.001e5" has leading power -3 and exponent 5, so 2 >= 0 and the magnitude is at least 1.
  // Testing zero first also keeps the initial minimum of leadingPower out of the sum, where a
  // negative exponent would overflow it.
  shape.atLeastOne = !shape.zero && leadingPower + exponent >= 0;
  return shape;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = Trim(text);
  const DecimalShape shape = Inspect(text);
  // The syntax check must come before from_chars, which would also accept "inf" and "nan".
  if (!shape.ok) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  Real value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // The same error code covers both directions: "1e999" is too large and gives none, while
  // "-1e-999" is too small and gives -0.
  if (ec == std::errc::result_out_of_range) {
    if (shape.atLeastOne) return std::nullopt;
    return shape.negative ? -Real{0} : Real{0};
  }
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Real>
std::string FormatReal(Real value, int plainDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

  // Shortest scientific form: [-]d[.ddd]e±XX. Take its digits and exponent apart.
  const bool negative = scientific.front() == '-';
  const std::size_t ePos = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, ePos)) {
    if (IsDigit(c)) digits.push_back(c);
  }
  int exponent = 0;
  // from_chars reads a '-' but not a '+', so a plus sign is stepped over and a minus sign is left
  // in.
  std::from_chars(scientific.data() + ePos + (scientific[ePos + 1] == '+' ? 2 : 1),
                  scientific.data() + scientific.size(), exponent);

  std::string out = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  // For 1234.5 the digits are "12345" and the exponent is 3, so the point goes after four digits.
  const int point = exponent + 1;  // digits before the decimal point
  // As floats, 16777216 has eight digits of its own and stays plain, while 10000000 has one digit
  // and point 8 > 7, giving "1E+07". At the small end, 0.0001 has point -3 and stays plain;
  // 0.00001 does not.
  if (point > std::max(count, plainDigits) || point < -3) {
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (point <= 0) {
    // 0.05 has digits "5" and point -1, so one zero goes between "0." and the digits.
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= count) {
    out += digits + std::string(static_cast<std::size_t>(point - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<unsigned> ParseUInt(std::string_view text) { return ParseInteger<unsigned>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<std::uint32_t> ParseHex(std::string_view text) {
  text = Trim(text);
  // Eight digits of four bits fill the 32-bit value exactly, so the loop below cannot overflow.
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = HexValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::string FormatFloat(float value) { return FormatReal(value, 7); }
std::string FormatDouble(double value) { return FormatReal(value, 15); }

}  // namespace engine::text
