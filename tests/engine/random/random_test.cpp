/*
 * Checks that the seeded generator repeats its sequence and that the ranges built on it keep to
 * their bounds. The functions share one generator state, so each test seeds it first and its
 * outcome is the same on every run. Comparing the next raw value with a known one shows whether a
 * call drew a number.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace engine::random {
namespace {

std::vector<std::uint32_t> Draws(int count) {
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(NextUInt32());
  return out;
}

TEST(RandomGenerator, ASeedFixesTheSequence) {
  Seed(5489);  // the generator's reference seed: its first output is a published value
  EXPECT_EQ(NextUInt32(), 3499211612u);
  EXPECT_EQ(CurrentSeed(), 5489u);

  Seed(42);
  const auto first = Draws(100);
  Seed(42);
  EXPECT_EQ(Draws(100), first);
  Seed(43);
  EXPECT_NE(Draws(100), first);
}

TEST(RandomGenerator, IntRangeExcludesItsUpperBound) {
  Seed(7);
  struct Case {
    int min;
    int max;
  };
  for (const Case c : {Case{0, 2}, Case{-3, 3}, Case{10, 11}, Case{0, 7}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // 2000 draws among at most 7 values reach each one, so the count of distinct values shows that
    // none is left out.
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
  }
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 2^32 - 1, does not fit an int, so a plain `max - min` would
    // overflow.
    const int v = Range(kMin, kMax);
    ASSERT_LT(v, kMax);
  }
}

TEST(RandomGenerator, AnEmptyIntRangeAnswersItsMinimumWithoutDrawing) {
  Seed(11);
  const std::uint32_t expected = NextUInt32();
  Seed(11);
  EXPECT_EQ(Range(5, 5), 5);
  EXPECT_EQ(Range(7, 3), 7);
  EXPECT_EQ(NextUInt32(), expected);
}

TEST(RandomGenerator, FloatRangeStaysInsideBothEnds) {
  Seed(3);
  for (int i = 0; i < 5000; ++i) {
    const float v = Range(-1.5f, 2.0f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.0f);
    const float reversed = Range(2.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_EQ(Range(0.25f, 0.25f), 0.25f);
  // With NaN as the upper end, the lower end comes back and no NaN spreads to the caller.
  EXPECT_EQ(Range(1.0f, std::nanf("")), 1.0f);
}

TEST(RandomGenerator, NonNegativeKeys) {
  Seed(9);
  for (int i = 0; i < 5000; ++i) {
    const int v = NonNegative();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }
}

}  // namespace
}  // namespace engine::random
