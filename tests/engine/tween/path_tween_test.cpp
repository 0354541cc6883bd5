/*
 * Tests CurvePath, which turns a list of points into a curve measured by distance, and
 * TweenAlongPath, which moves a transform along such a curve at a given speed. The curve is
 * checked on its own first: its points, its length and its clamped ends. The tween tests then step
 * a simulated world frame by frame and compare the transform's position with the path.
 */
#include "engine/tween/path_tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/world.h"

namespace {

using engine::CurvePath;
using engine::Distance;
using engine::Vec3;

// A spider's crawl over three tiles: right, up, right again.
const std::vector<Vec3> kCrawl = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {200, 100, 0}};

TEST(CurvePath, PassesThroughEveryPointAndAStraightLineIsItsOwnLength) {
  const CurvePath crawl(kCrawl);
  for (std::size_t i = 0; i < kCrawl.size(); ++i) {
    // A round trip: DistanceAt turns a point's index into a distance along the curve, and At turns
    // that distance back into a position.
    EXPECT_LT(Distance(crawl.At(crawl.DistanceAt(i)), kCrawl[i]), 1e-3f) << "point " << i;
  }
  // Rounding the corners is longer than the straight legs between them, never shorter.
  EXPECT_GT(crawl.Length(), 300.f);
  EXPECT_LT(crawl.Length(), 360.f);

  // The legs are uneven, 50 and 100, on purpose. Half of the length is x = 75, while half of the
  // way by point count would be x = 50.
  const CurvePath line({{0, 0, 0}, {50, 0, 0}, {150, 0, 0}});
  EXPECT_NEAR(line.Length(), 150.f, 0.5f);
  EXPECT_NEAR(line.At(75).x, 75.f, 1.f);
  // Clamped to its ends.
  EXPECT_EQ(line.At(-5).x, 0.f);
  EXPECT_EQ(line.At(1000).x, 150.f);
}

TEST(CurvePath, NoPointOrOneIsACurveOfLengthZero) {
  EXPECT_EQ(CurvePath({}).Length(), 0.f);
  const CurvePath one({{7, 8, 0}});
  EXPECT_EQ(one.Length(), 0.f);
  EXPECT_EQ(one.At(10).x, 7.f);
}

TEST(TweenAlongPath, WalksTheCurveAtOneSpeedAndEndsOnTheLastPoint) {
  engine::testing::World w;
  engine::Object& spider = w.CreateObject("spider");
  const float length = CurvePath(kCrawl).Length();
  bool done = false;
  engine::TweenAlongPath(spider.transform(), kCrawl, 120).OnComplete([&done] { done = true; });
  EXPECT_EQ(spider.transform().position().x, 0.f);
  // Every frame covers the same ground, round the corners as on the straight.
  Vec3 last = spider.transform().position();
  const float step = 120.f / 60.f;
  // At 120 units a second and 60 frames a second a step is 2 units. Stopping two frames short of
  // the length keeps the shorter final step out of the loop.
  const int frames = static_cast<int>(length / step) - 2;
  for (int f = 0; f < frames; ++f) {
    w.Step();
    const Vec3 now = spider.transform().position();
    // Measures the straight line between two positions, which is slightly shorter than the curve
    // in a corner, hence the tolerance.
    ASSERT_NEAR(Distance(last, now), step, 0.05f) << "frame " << f;
    last = now;
  }
  EXPECT_FALSE(done);
  // Twelve more frames cover the two held back, with room to spare.
  w.RunFor(0.2f);
  EXPECT_TRUE(done);
  EXPECT_LT(Distance(spider.transform().position(), kCrawl.back()), 1e-3f);
}

TEST(TweenAlongPath, LocalSpaceMovesTheLocalPositionUnderAMovedParent) {
  engine::testing::World w;
  engine::Object& grid = w.CreateObject("grid");
  // With the parent at 1000, a tween that wrote world positions would leave the local x near -990
  // instead of 10.
  grid.transform().SetPosition({1000, 0, 0});
  engine::Object& spider = grid.AddChild("spider");
  engine::TweenAlongPath(spider.transform(), {{0, 0, 0}, {10, 0, 0}}, 100, engine::PathSpace::Local);
  w.RunFor(0.3f);
  EXPECT_NEAR(spider.transform().localPosition().x, 10.f, 1e-3f);
  EXPECT_NEAR(spider.transform().position().x, 1010.f, 1e-3f);
}

TEST(TweenAlongPath, ASpeedOfZeroOrOnePointPutsItAtTheEndAtOnce) {
  engine::testing::World w;
  engine::Object& spider = w.CreateObject("spider");
  engine::TweenAlongPath(spider.transform(), kCrawl, 0);
  w.Step();
  EXPECT_LT(Distance(spider.transform().position(), kCrawl.back()), 1e-3f);
  engine::TweenAlongPath(spider.transform(), {{5, 5, 0}}, 100);
  w.Step();
  EXPECT_EQ(spider.transform().position().x, 5.f);
  // No point: nothing moves.
  engine::TweenAlongPath(spider.transform(), {}, 100);
  w.Step();
  EXPECT_EQ(spider.transform().position().x, 5.f);
}

}  // namespace
