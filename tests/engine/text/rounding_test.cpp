/*
 * Checks rounding to the even neighbour and the conversions to int, which clamp to the int range
 * where a plain cast would be undefined.
 */
#include "engine/text/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::text {
namespace {

TEST(TextRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double rounded;
  };
  // An exact half goes to the even side, so 0.5 gives 0 and 1.5 gives 2. The values just beside
  // 2.5 show that only exact halves are treated so.
  const Case cases[] = {
      {0.5, 0.0},    {1.5, 2.0},    {2.5, 2.0},      {3.5, 4.0}, {-1.5, -2.0},   {-2.5, -2.0},
      {2.4999, 2.0}, {2.5001, 3.0}, {-2.5001, -3.0}, {7.0, 7.0}, {1e300, 1e300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(RoundHalfToEven(static_cast<float>(c.value)), static_cast<float>(c.rounded)) << c.value;
  }
  // Zero compares equal to -0, so the sign has to be checked by itself.
  EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.5)));
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nan(""))));
}

TEST(TextRounding, ToIntSaturatesInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(RoundHalfToEvenToInt(2.5), 2);
  EXPECT_EQ(RoundHalfToEvenToInt(-3.5), -4);
  EXPECT_EQ(RoundHalfToEvenToInt(1e12), kMax);
  EXPECT_EQ(TruncateToInt(7.9), 7);
  EXPECT_EQ(TruncateToInt(-7.9), -7);
  EXPECT_EQ(TruncateToInt(1e30), kMax);
  EXPECT_EQ(TruncateToInt(-1e30), kMin);
  EXPECT_EQ(TruncateToInt(std::numeric_limits<double>::infinity()), kMax);
  // NaN has no nearest end of the range, so it becomes 0.
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace engine::text
