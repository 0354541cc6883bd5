/*
 * Rounds in double and converts to int in a separate, saturating step, so the cast sees only
 * values that fit.
 */
#include "engine/text/rounding.h"

#include <cmath>
#include <limits>

namespace engine::text {
namespace {

int SaturateToInt(double whole) {
  if (std::isnan(whole)) return 0;
  // The limits are tested before the cast because converting an out-of-range double to int is
  // undefined.
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

}  // namespace

double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;
  double result = below;
  // For -2.5, below is -3 and odd, so the half goes up to -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) result = below + 1.0;
  return std::copysign(result, value);
}

float RoundHalfToEven(float value) { return static_cast<float>(RoundHalfToEven(static_cast<double>(value))); }

int RoundHalfToEvenToInt(double value) { return SaturateToInt(RoundHalfToEven(value)); }

int TruncateToInt(double value) { return SaturateToInt(std::trunc(value)); }

}  // namespace engine::text
