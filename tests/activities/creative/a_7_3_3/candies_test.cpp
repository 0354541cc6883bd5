// The dark room's candies: a turn ends on the catch of the last candy actually shown, even when the
// room holds fewer than a turn wants; and the group sheep get their candies one at a time, in the
// order they arrived, even when two arrive in the same frame.

#include <gtest/gtest.h>

#include <optional>

#include "activities/creative/a_7_3_3/logic/candy_count.h"
#include "activities/creative/a_7_3_3/logic/candy_give_queue.h"

namespace a_7_3_3::Logic {
namespace {

TEST(A_7_3_3Candies, TurnEndsOnTheLastShownCandy) {
  struct Case {
    int available;
    int maxShow;
    int shown;
  };
  // More candies than wanted, exactly enough, and too few: the last case never ended when the
  // catches were counted against the wanted five.
  for (Case c : {Case{8, 5, 5}, Case{5, 5, 5}, Case{3, 5, 3}, Case{1, 5, 1}}) {
    SCOPED_TRACE(testing::Message() << c.available << " candies, " << c.maxShow << " wanted");
    CandyCount count;
    EXPECT_FALSE(count.Start(c.available, c.maxShow));
    EXPECT_EQ(count.Shown(), c.shown);
    for (int i = 1; i < c.shown; ++i) EXPECT_FALSE(count.Catch()) << "catch " << i;
    EXPECT_TRUE(count.Catch());
    EXPECT_TRUE(count.AllCaught());
    // A late tap after the end neither counts nor ends the turn a second time.
    EXPECT_FALSE(count.Catch());
    EXPECT_EQ(count.Caught(), c.shown);
  }
}

TEST(A_7_3_3Candies, EmptyRoomEndsTheTurnAtOnceAndANewTurnStartsAfresh) {
  CandyCount count;
  EXPECT_TRUE(count.Start(0, 5));
  EXPECT_TRUE(count.AllCaught());
  EXPECT_FALSE(count.Catch());

  EXPECT_FALSE(count.Start(6, 5));
  EXPECT_EQ(count.Caught(), 0);
  EXPECT_FALSE(count.AllCaught());
}

TEST(A_7_3_3Candies, TwoArrivalsInOneFrameAreServedInOrder) {
  CandyGiveQueue queue;
  // Sheep 2 and then sheep 0 reach the room sheep in the same frame.
  EXPECT_TRUE(queue.Arrive(2));
  EXPECT_FALSE(queue.Arrive(0));
  EXPECT_EQ(queue.Current(), 2);
  ASSERT_EQ(queue.Waiting().size(), 1u);

  // The first give ends: sheep 2 is served and sheep 0's give starts, rather than being lost.
  EXPECT_EQ(queue.Finish(), 2);
  EXPECT_EQ(queue.Current(), 0);
  EXPECT_TRUE(queue.Waiting().empty());

  // A third sheep arriving later waits behind nobody.
  EXPECT_EQ(queue.Finish(), 0);
  EXPECT_FALSE(queue.Giving());
  EXPECT_TRUE(queue.Arrive(1));
  EXPECT_EQ(queue.Finish(), 1);
  EXPECT_EQ(queue.Finish(), std::nullopt);
}

TEST(A_7_3_3Candies, ASheepIsGivenOneCandyOnly) {
  CandyGiveQueue queue;
  EXPECT_TRUE(queue.Arrive(0));
  EXPECT_FALSE(queue.Arrive(0));  // while its candy is being given
  EXPECT_EQ(queue.Finish(), 0);
  EXPECT_FALSE(queue.Arrive(0));  // after it was served
  EXPECT_FALSE(queue.Giving());
  EXPECT_EQ(queue.Finish(), std::nullopt);
}

}  // namespace
}  // namespace a_7_3_3::Logic
