// Naming the parts of a dark-room monster: the eyes count as shown from the start, a tap shows every
// hidden part of its type, and a type the monster lacks or has already shown shows nothing.

#include "activities/creative/a_7_3_3/logic/monster_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace a_7_3_3::Logic {
namespace {

using Parts = std::vector<int>;

TEST(A_7_3_3MonsterParts, TapsShowEveryHiddenPartOfTheirTypeOnce) {
  // A coat monster with two hats, a broom and its eyes.
  MonsterParts monster({PartType::Hat, PartType::Coat, PartType::Eyes, PartType::Hat, PartType::Broom});
  EXPECT_TRUE(monster.IsVisible(2));
  EXPECT_FALSE(monster.AllVisible());

  EXPECT_EQ(monster.Reveal(PartType::Hat), (Parts{0, 3}));  // both hats on one tap
  EXPECT_EQ(monster.Reveal(PartType::Hat), Parts{});        // already shown: no match
  EXPECT_EQ(monster.Reveal(PartType::Tv), Parts{});         // not in this monster
  EXPECT_EQ(monster.Reveal(PartType::Eyes), Parts{});       // glowing from the start
  EXPECT_EQ(monster.Reveal(PartType::Coat), Parts{1});
  EXPECT_FALSE(monster.AllVisible());
  EXPECT_EQ(monster.Reveal(PartType::Broom), Parts{4});
  EXPECT_TRUE(monster.AllVisible());
}

TEST(A_7_3_3MonsterParts, AMonsterNeedsEyesAndSomethingToName) {
  struct Case {
    std::vector<PartType> types;
    bool playable;
  };
  for (const Case& c :
       {Case{{PartType::Eyes, PartType::Box}, true}, Case{{PartType::Box, PartType::Bear}, false},
        Case{{PartType::Eyes}, false}, Case{{}, false}}) {
    SCOPED_TRACE(testing::Message() << c.types.size() << " parts");
    EXPECT_EQ(MonsterParts(c.types).Playable(), c.playable);
  }
}

}  // namespace
}  // namespace a_7_3_3::Logic
