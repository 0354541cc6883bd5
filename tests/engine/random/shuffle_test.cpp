/*
 * Checks the shuffles, random orders, free-slot picks and identifiers drawn from the seeded
 * generator. Two properties run through the tests: a seed fixes the result, and a call with
 * nothing to choose leaves the generator untouched. The second is seen by seeding, making the call
 * and comparing the next raw value with one drawn beforehand. Fairness is judged by counting
 * outcomes over many seeded draws, so those counts do not vary between runs.
 */
#include "engine/random/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine::random {
namespace {

// The next raw value after Seed(seed), to tell how many numbers a call drew.
std::uint32_t FirstDraw(std::uint32_t seed) {
  Seed(seed);
  return NextUInt32();
}
std::uint32_t SecondDraw(std::uint32_t seed) {
  Seed(seed);
  NextUInt32();
  return NextUInt32();
}

TEST(RandomShuffle, DrawsOneNumberPerStepAndNoneForShortLists) {
  const std::uint32_t first = FirstDraw(21);
  const std::uint32_t second = SecondDraw(21);

  std::vector<int> none;
  std::vector<int> one = {1};
  Seed(21);
  Shuffle(none);
  Shuffle(one);
  EXPECT_EQ(NextUInt32(), first);
  EXPECT_EQ(one, (std::vector<int>{1}));

  // Two items need one draw, so the next value is the second of the sequence; n items take n - 1.
  std::vector<int> two = {1, 2};
  Seed(21);
  Shuffle(two);
  EXPECT_EQ(NextUInt32(), second);
}

TEST(RandomShuffle, IsAPermutationAndRepeatsForASeed) {
  std::vector<std::string> letters = {"A", "B", "C", "D", "E", "F", "G", "H"};
  Seed(5);
  auto once = letters;
  Shuffle(once);
  Seed(5);
  auto twice = letters;
  Shuffle(twice);
  EXPECT_EQ(once, twice);
  // The letters start in ascending order, so sorting the shuffled copy restores the list exactly
  // if nothing was lost or doubled.
  auto sorted = once;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, letters);

  std::array<int, 4> fixed = {1, 2, 3, 4};
  Shuffle(std::span<int>(fixed));
  std::sort(fixed.begin(), fixed.end());
  EXPECT_EQ(fixed, (std::array<int, 4>{1, 2, 3, 4}));
}

// A faulty shuffle (an off-by-one range, swapping with any index) favours some orders; Fisher-Yates
// gives each of the 6 orders of 3 items a sixth of the time.
TEST(RandomShuffle, EveryOrderIsEquallyLikely) {
  Seed(2024);
  std::map<std::vector<int>, int> counts;
  constexpr int kTrials = 60000;
  for (int i = 0; i < kTrials; ++i) {
    std::vector<int> items = {0, 1, 2};
    Shuffle(items);
    ++counts[items];
  }
  // An order that never came up has no entry, so the loop below could not notice it.
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) {
    // 10000 are expected, with a standard deviation of about 91, so 500 leaves room for chance but
    // not for a biased shuffle.
    EXPECT_NEAR(count, kTrials / 6.0, 500) << order[0] << order[1] << order[2];
  }
}

TEST(RandomOrders, SortingByRandomKeysIsStableAndRepeatsForASeed) {
  std::vector<int> items = {1, 2, 3, 4, 5};
  SortByRandomKey(items, [] { return 0; });
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5}));  // equal keys keep their order

  int next = 5;
  // Works because the key is asked for once per item, front to back: item 1 gets 5 and item 5 gets
  // 1.
  SortByRandomKey(items, [&next] { return next--; });  // keys 5..1 reverse the list
  EXPECT_EQ(items, (std::vector<int>{5, 4, 3, 2, 1}));

  std::vector<int> many(50);
  for (int i = 0; i < 50; ++i) many[static_cast<std::size_t>(i)] = i;
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list.
  for (auto order :
       {+[](std::vector<int>& v) { Randomize(v); }, +[](std::vector<int>& v) { SortByNewGuid(v); }}) {
    Seed(77);
    auto a = many;
    order(a);
    Seed(77);
    auto b = many;
    order(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, many);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, many);
  }
}

TEST(RandomPicks, PickOnlyAmongFreeCandidatesAndEnd) {
  const std::vector<bool> noneFree = {true, true, true};  // all taken
  const std::uint32_t before = FirstDraw(13);
  // Seeded again because FirstDraw has already moved the generator on.
  Seed(13);
  EXPECT_EQ(PickFree(noneFree.size(), [&](std::size_t i) { return !noneFree[i]; }), std::nullopt);
  EXPECT_EQ(PickFree(0, [](std::size_t) { return true; }), std::nullopt);
  EXPECT_EQ(NextUInt32(), before);

  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(PickFree(5, [](std::size_t index) { return index == 3; }), 3u);
  }

  // Drawing without repeats: every candidate comes up once and the loop ends after the last.
  std::vector<bool> taken(6, false);
  std::vector<std::size_t> order;
  while (const auto pick = PickFree(taken.size(), [&](std::size_t i) { return !taken[i]; })) {
    ASSERT_FALSE(taken[*pick]);
    taken[*pick] = true;
    order.push_back(*pick);
    // Stops the test if picks go on after the sixth, instead of looping without end.
    ASSERT_LE(order.size(), taken.size());
  }
  EXPECT_EQ(order.size(), 6u);

  // Uniform among the free ones, whatever their places: 3000 draws among three give each about 1000.
  Seed(5);
  const std::vector<bool> free = {false, true, false, true, true, false};
  std::vector<int> counts(free.size(), 0);
  for (int draw = 0; draw < 3000; ++draw)
    ++counts[*PickFree(free.size(), [&](std::size_t i) { return free[i]; })];
  for (std::size_t i = 0; i < free.size(); ++i) {
    if (free[i]) {
      // The standard deviation is about 26 here, so 120 is a wide margin.
      EXPECT_NEAR(counts[i], 1000, 120) << "index " << i;
    } else {
      EXPECT_EQ(counts[i], 0) << "index " << i;
    }
  }
}

TEST(RandomGuid, FreshVersionFourIdentifiers) {
  Seed(1);
  const Guid a = NewGuid();
  const Guid b = NewGuid();
  EXPECT_NE(a, b);
  const std::string text = a.ToString();
  ASSERT_EQ(text.size(), 36u);
  EXPECT_EQ(text[8], '-');
  EXPECT_EQ(text[13], '-');
  EXPECT_EQ(text[14], '4');
  EXPECT_EQ(text[18], '-');
  // In a version 4 identifier the top two bits of this digit are 10, which leaves 8, 9, a or b.
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
  EXPECT_EQ(text[23], '-');
  EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
  // Identifiers come from the same generator, so seeding again repeats them: they are unique
  // within a sequence, not across equal seeds.
  Seed(1);
  EXPECT_EQ(NewGuid(), a);
}

}  // namespace
}  // namespace engine::random
