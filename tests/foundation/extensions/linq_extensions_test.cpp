/*
 * Pins the list helpers to exact results by replaying the seeded generator. The exact shuffle and
 * ordering tests seed it, run the helper, seed it again with the same number and make the expected
 * draws by hand. The generator is shared state, so both passes must draw equally often and in the
 * same order, with nothing else drawing in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "foundation/extensions/linq_extensions.h"

namespace {

TEST(LinqExtensionsShuffle, IsFisherYatesOverTheSeededGenerator) {
  std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  engine::random::Seed(1234);
  LinqExtensions::Shuffle(list);

  std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  engine::random::Seed(1234);
  // With 10 elements n runs from 10 down to 2, which gives nine draws. The first picks k from 0 to
  // 9 and swaps that slot with slot 9, which is then final. The upper bound of Range must be
  // exclusive, or k could index past the end.
  for (int n = static_cast<int>(expected.size()); n > 1;) {
    const int k = engine::random::Range(0, n);
    --n;
    std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(n)]);
  }
  EXPECT_EQ(list, expected);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(LinqExtensionsShuffle, DrawsExactlyCountMinusOneNumbers) {
  struct Case {
    std::vector<int> list;
    int draws;
  };
  for (const Case& c : std::vector<Case>{{{}, 0}, {{7}, 0}, {{1, 2}, 1}, {{1, 2, 3, 4}, 3}}) {
    std::vector<int> list = c.list;
    engine::random::Seed(99);
    LinqExtensions::Shuffle(list);
    // The next number shows how far the shuffle advanced the generator. Four elements take three
    // draws, so this must equal the fourth number after the same seed.
    const std::uint32_t after = engine::random::NextUInt32();
    engine::random::Seed(99);
    for (int i = 0; i < c.draws; ++i) engine::random::NextUInt32();
    EXPECT_EQ(engine::random::NextUInt32(), after) << c.list.size() << " elements";
    if (c.list.size() < 2) {
      EXPECT_EQ(list, c.list);
    }
  }
}

TEST(LinqExtensionsShuffle, TwoShufflesInOneInstantDiffer) {
  std::vector<int> a(20), b(20);
  for (int i = 0; i < 20; ++i) a[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] = i;
  // Seeding once fixes the outcome. The second shuffle starts 19 draws further on, so equal inputs
  // end up in different orders.
  engine::random::Seed(5);
  LinqExtensions::Shuffle(a);
  LinqExtensions::Shuffle(b);
  EXPECT_NE(a, b) << "one generator for all draws, never a fresh one per call";
}

TEST(LinqExtensionsRandomize, OrdersByOneKeyPerElementStably) {
  const std::vector<std::string> items = {"a", "b", "c", "d", "e"};
  engine::random::Seed(77);
  const std::vector<std::string> shuffled = LinqExtensions::Randomize(items);

  engine::random::Seed(77);
  std::vector<std::pair<int, std::string>> keyed;
  // Keys are drawn in source order, one per item, and the stable sort keeps that order for equal
  // keys.
  for (const auto& item : items) keyed.emplace_back(engine::random::NonNegative(), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::string> expected;
  for (const auto& k : keyed) expected.push_back(k.second);
  EXPECT_EQ(shuffled, expected);
  EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "c", "d", "e"})) << "the source is left alone";
}

TEST(LinqExtensions, ForEachAndJoinGoInOrder) {
  const std::vector<int> items = {3, 1, 2};
  std::vector<int> seen;
  LinqExtensions::ForEach(items, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, items);
  EXPECT_EQ(LinqExtensions::Join(
                items, [](int v) { return std::to_string(v * 2); }, ", "),
            "6, 2, 4");
  EXPECT_EQ(LinqExtensions::Join(
                std::vector<int>{}, [](int v) { return std::to_string(v); }, ","),
            "");
}

}  // namespace
