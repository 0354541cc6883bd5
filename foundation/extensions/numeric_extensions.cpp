/*
 * Writes integers as upper-case hexadecimal and amounts as currency text, the latter split from a
 * rounded count of cents.
 */
#include "foundation/extensions/numeric_extensions.h"

#include <cmath>
#include <cstdio>

#include "engine/text/culture.h"

std::string IntExtensions::ToHex(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
  std::string text = buffer;
  return text.size() == 1 ? "0" + text : text;
}

std::string FloatExtensions::ToHex(float value) { return IntExtensions::ToHex(static_cast<int>(value)); }

std::string DecimalExtensions::ToCurrency(double value, std::string_view cultureName) {
  const bool european = engine::text::Culture::Find(cultureName).has_value();
  // Rounding before the split lets a carry reach the whole part: 1.999 becomes 200 cents, hence 2
  // and 00. The sign is put back at the end.
  const double cents = std::round(std::fabs(value) * 100.0);
  const auto whole = static_cast<long long>(cents / 100.0);
  const auto fraction = static_cast<int>(cents - static_cast<double>(whole) * 100.0);
  std::string digits = std::to_string(whole);
  std::string grouped;
  const char group = european ? '.' : ',';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator precedes a digit when a multiple of three digits remains: in 1234, at i = 1.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += group;
    grouped += digits[i];
  }
  char decimals[8];
  std::snprintf(decimals, sizeof decimals, "%02d", fraction);
  // An amount that rounds to zero cents, such as -0.001, gets no minus.
  const std::string sign = value < 0 && cents > 0 ? "-" : "";
  if (european) return sign + grouped + "," + decimals + " \xE2\x82\xAC";
  return sign + "\xC2\xA4" + grouped + "." + decimals;
}
