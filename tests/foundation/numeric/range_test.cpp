/*
 * Checks the arithmetic of a min-max interval and of its three-axis form: clamping, wrapping,
 * interpolation, overlap and random picks. Most tests run a table of cases through one const range
 * and print the input on failure. No world is needed, as nothing here depends on frames. The
 * random tests share the engine's global generator, so they seed it again before each sequence
 * they compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/random/random.h"
#include "foundation/numeric/inertia.h"
#include "foundation/numeric/inertia3d.h"
#include "foundation/numeric/range.h"
#include "foundation/numeric/range3d.h"

namespace {

TEST(Range, LimitWrapAndContain) {
  const Range r(2, 5);
  struct Case {
    float v;
    bool contains;
    float limit;
    float loop;
  };
  // The span is 3, and wrapping adds or subtracts it at most once: 7 becomes 4 and 1 becomes 4,
  // while 9 becomes 6 and is still above 5. A value exactly on an end is left where it is, so 5
  // doesn't turn into 2.
  const std::vector<Case> cases = {
      {2, false, 2, 2},  // the ends are not inside
      {3, true, 3, 3},   {5, false, 5, 5}, {7, false, 5, 4}, {6, false, 5, 3},
      {1, false, 2, 4},  {9, false, 5, 6},  // one wrap only: more than a span outside stays outside
      {-2, false, 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(r.Contains(c.v), c.contains) << c.v;
    EXPECT_FLOAT_EQ(r.Limit(c.v), c.limit) << c.v;
    EXPECT_FLOAT_EQ(r.LimitLoop(c.v), c.loop) << c.v;
  }
}

TEST(Range, InterpolationBothWays) {
  const Range r(10, 20);
  struct Case {
    float t;
    float lerp;
  };
  // A t outside 0 to 1 is clamped first, so -1 gives the minimum and 2 the maximum; nothing is
  // extrapolated.
  for (const Case& c : std::vector<Case>{{0, 10}, {0.25f, 12.5f}, {1, 20}, {-1, 10}, {2, 20}}) {
    EXPECT_FLOAT_EQ(r.Lerp(c.t), c.lerp) << c.t;
  }
  EXPECT_FLOAT_EQ(r.InverseLerp(12.5f), 0.25f);
  EXPECT_FLOAT_EQ(r.InverseLerp(30), 1);
  EXPECT_FLOAT_EQ(r.InverseLerp(0), 0);
  EXPECT_FLOAT_EQ(Range(3, 3).InverseLerp(3), 0) << "an empty span never divides by zero";
}

TEST(Range, OverlapOfTwoRanges) {
  struct Case {
    Range a, b;
    bool intersects;
    float min, max;  // of the intersection
    float similarity;
  };
  // Similarity is the length of the overlap divided by the length both ranges cover together:
  // 0..10 and 5..15 share 5 of 15, and 2..4 inside 0..10 shares 2 of 10. Two equal points would
  // give 0 / 0, and the expected answer is 1. Ranges that don't meet give 0..0 as their
  // intersection, so call Intersects to tell that from a real overlap at 0.
  const std::vector<Case> cases = {
      {{0, 10}, {10, 20}, true, 10, 10, 0},  // touching ranges intersect with no overlap
      {{0, 10}, {5, 15}, true, 5, 10, 5.f / 15.f},
      {{0, 10}, {0, 10}, true, 0, 10, 1},
      {{0, 10}, {2, 4}, true, 2, 4, 0.2f},
      {{0, 1}, {2, 3}, false, 0, 0, 0},
      {{4, 4}, {4, 4}, true, 4, 4, 1},  // two equal points
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Intersects(c.b), c.intersects) << c.a.ToString() << c.b.ToString();
    const Range i = c.a.Intersection(c.b);
    EXPECT_FLOAT_EQ(i.min, c.min) << c.a.ToString() << c.b.ToString();
    EXPECT_FLOAT_EQ(i.max, c.max) << c.a.ToString() << c.b.ToString();
    EXPECT_NEAR(c.a.Similarity(c.b), c.similarity, 1e-6f) << c.a.ToString() << c.b.ToString();
  }
}

TEST(Range, RandomPicksStayInsideAndRepeatWithASeed) {
  const Range r(-1, 3);
  engine::random::Seed(42);
  std::vector<float> first;
  for (int i = 0; i < 50; ++i) first.push_back(r.GetRandom());
  for (float v : first) {
    EXPECT_GE(v, -1);
    EXPECT_LE(v, 3);
  }
  engine::random::Seed(42);
  // The same seed has to replay the same 50 values in the same order, so GetRandom may draw from
  // no other source.
  for (float v : first) EXPECT_EQ(r.GetRandom(), v);
  EXPECT_EQ(Range(2, 2).GetRandom(), 2);
}

TEST(Range, DefaultTextAndConstruction) {
  EXPECT_TRUE(Range().IsDefault());
  // The test for a default range has a small tolerance, and it holds even with min slightly above
  // max.
  EXPECT_TRUE(Range(1e-9f, -1e-9f).IsDefault());
  EXPECT_FALSE(Range(0, 0.1f).IsDefault());
  EXPECT_TRUE(Range::defaultRange().IsDefault());
  EXPECT_EQ(Range(2, 5.5f).ToString(), "( 2 , 5.5 )");
  const Range fromVector(engine::Vec2{1, 4});
  EXPECT_EQ(fromVector.min, 1);
  EXPECT_EQ(fromVector.max, 4);
}

TEST(Range, LimitLoopOfAnInertiaMovesValueAndTargetTogether) {
  const Range r(0, 10);
  // The target decides whether to wrap, and both fields move by the span of 10, so the value may
  // leave the range. Here -2 becomes 8 and 1 becomes 11: the distance still to go stays -3, and
  // the motion carries on without a jump. Wrapping the target alone would send the value the other
  // way.
  Inertia below(1, 1);
  below.target = -2;
  r.LimitLoop(below);
  EXPECT_FLOAT_EQ(below.value, 11);
  EXPECT_FLOAT_EQ(below.target, 8);
  Inertia above(9, 1);
  above.target = 13;
  r.LimitLoop(above);
  EXPECT_FLOAT_EQ(above.value, -1);
  EXPECT_FLOAT_EQ(above.target, 3);
  Inertia inside(4, 1);
  inside.target = 6;
  r.LimitLoop(inside);
  EXPECT_FLOAT_EQ(inside.value, 4);
  EXPECT_FLOAT_EQ(inside.target, 6);
}

TEST(Range3D, PerAxisOperations) {
  const Range3D unit(engine::Vec2{0, 1}, engine::Vec2{0, 1}, engine::Vec2{0, 1});
  EXPECT_FALSE(unit.Contains({0.5f, 0.5f, 2}));
  EXPECT_TRUE(unit.Contains({0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(unit.Limit({-1, 0.5f, 3}), (engine::Vec3{0, 0.5f, 1}));
  // Each axis wraps by its own span: -0.25 + 1 is 0.75, 1.5 - 1 is 0.5, and y is already inside.
  EXPECT_EQ(unit.LimitLoop({-0.25f, 0.5f, 1.5f}), (engine::Vec3{0.75f, 0.5f, 0.5f}));
  EXPECT_EQ(unit.Lerp(0.5f), (engine::Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(unit.Lerp(0.f, 0.5f, 1.f), (engine::Vec3{0, 0.5f, 1}));
  EXPECT_EQ(unit.InverseLerp(engine::Vec3{0.25f, 2, -1}), (engine::Vec3{0.25f, 1, 0}));
  EXPECT_EQ(unit.max(), (engine::Vec3{1, 1, 1}));
  EXPECT_FALSE(unit.IsDefault());
  EXPECT_TRUE(Range3D().IsDefault());
}

TEST(Range3D, SharesGivenRangesAndCopiesDeeply) {
  auto x = std::make_shared<Range>(0, 1);
  Range3D shared(x, std::make_shared<Range>(0, 1), std::make_shared<Range>(0, 1));
  x->max = 5;
  EXPECT_EQ(shared.max().x, 5) << "built from three ranges it shares them";
  Range3D copy(shared);
  // The copy was taken while the maximum was 5, so this later change must not reach it.
  x->max = 7;
  EXPECT_EQ(copy.max().x, 5) << "a copy has ranges of its own";
}

TEST(Range3D, RandomPointsDrawXThenYThenZ) {
  const Range3D box(engine::Vec2{0, 1}, engine::Vec2{10, 11}, engine::Vec2{20, 21});
  engine::random::Seed(7);
  const engine::Vec3 p = box.GetRandom();
  engine::random::Seed(7);
  // Drawing by hand from the same seed fixes the order of the axes: a different order would give
  // each axis another draw and change the points that existing seeds produce.
  const float x = engine::random::Range(0.f, 1.f);
  const float y = engine::random::Range(10.f, 11.f);
  const float z = engine::random::Range(20.f, 21.f);
  EXPECT_EQ(p, (engine::Vec3{x, y, z}));
}

}  // namespace
