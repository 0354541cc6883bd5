/*
 * Expands placeholders in a pattern with one left-to-right scan. FormatList settles braces, index
 * and format for each placeholder, then asks the chosen FormatArg for its text. ToText picks the
 * conversion by the type held, and its number paths share Padded for leading zeros and the sign.
 */
#include "engine/text/format.h"

#include <cmath>
#include <limits>

#include "engine/text/numbers.h"

namespace engine::text {
namespace {

// Placeholder indexes beyond this are treated as missing rather than parsed into an overflow.
constexpr std::size_t kMaxIndexDigits = 6;

// The width counts digits only and the sign goes on last, so -5 with two zeros gives "-05".
std::string Padded(std::string digits, bool negative, int zeros) {
  if (static_cast<int>(digits.size()) < zeros) {
    digits.insert(0, static_cast<std::size_t>(zeros) - digits.size(), '0');
  }
  return negative ? "-" + digits : digits;
}

std::string WholeNumberText(double value, int zeros) {
  const double whole = std::round(value);
  // NaN, infinities and magnitudes from 1e18 up skip the padding; anything smaller fits the uint64
  // cast below.
  if (!std::isfinite(whole) || std::fabs(whole) >= 1e18) return FormatDouble(value);
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(whole));
  // A value such as -0.4 rounds to negative zero, which is not below 0, so it shows no minus sign.
  return Padded(std::to_string(magnitude), whole < 0, zeros);
}

}  // namespace

std::string FormatArg::ToText(int zeros) const {
  if (const auto* i = std::get_if<std::int64_t>(&value_)) {
    const bool negative = *i < 0;
    // Through unsigned so that the smallest int64 keeps its magnitude.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
    return Padded(std::to_string(magnitude), negative, zeros);
  }
  if (const auto* u = std::get_if<std::uint64_t>(&value_)) return Padded(std::to_string(*u), false, zeros);
  if (const auto* f = std::get_if<float>(&value_)) {
    return zeros > 0 ? WholeNumberText(*f, zeros) : FormatFloat(*f);
  }
  if (const auto* d = std::get_if<double>(&value_)) {
    return zeros > 0 ? WholeNumberText(*d, zeros) : FormatDouble(*d);
  }
  return std::get<std::string>(value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      out += '}';
      // A lone "}" is kept as it is, and a doubled one gives a single brace.
      i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // A placeholder: "{" digits [":" format] "}".
    const std::size_t close = pattern.find_first_of("{}", i + 1);
    // If another "{" comes before any "}", this one is literal and the scan resumes just after it:
    // "{a{0}" keeps "{a" and still fills "{0}".
    if (close == std::string_view::npos || pattern[close] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    const std::size_t colon = inside.find(':');
    const std::string_view index = inside.substr(0, colon);
    const std::string_view format =
        colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
    // The digit limit keeps n at 999999 or less, so the sum below cannot overflow.
    bool digitsOnly = !index.empty() && index.size() <= kMaxIndexDigits;
    for (char d : index) digitsOnly = digitsOnly && d >= '0' && d <= '9';
    std::size_t n = 0;
    for (char d : index) n = digitsOnly ? n * 10 + static_cast<std::size_t>(d - '0') : n;
    if (!digitsOnly || n >= args.size()) {
      // Copies the placeholder with both braces, so "{7}" with two arguments stays "{7}".
      out.append(pattern.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    int zeros = 0;
    // Any character other than '0', or more than 32 of them, leaves zeros at 0 and the plain value
    // is shown, which also bounds the padding a pattern can ask for.
    bool allZeros = !format.empty() && format.size() <= 32;
    for (char z : format) allZeros = allZeros && z == '0';
    if (allZeros) zeros = static_cast<int>(format.size());
    out += args[n].ToText(zeros);
    i = close + 1;
  }
  return out;
}

}  // namespace engine::text
