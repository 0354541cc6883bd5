/*
 * Checks the easing curves by sampling them through EaseValue and comparing the results with known
 * numbers or with each other. Tables drive the tests: one holds a midpoint for each curve, others
 * pick out the curves that share a property such as mirroring or a steady rise. Loops put the
 * curve's name in the trace, so a failure tells which entry broke. The last test passes an
 * explicit shape to the elastic curve and looks at how its swing responds. No world or clock is
 * needed, since the functions are called directly.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;

// The clamping test walks this list, and its size is tied to the midpoint table below, so a new
// curve has to be added to both.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart, Ease::InExpo,       Ease::OutExpo,
    Ease::InOutExpo, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBack,
    Ease::OutBack,   Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,    Ease::InOutBounce,
};

TEST(TweenEase, EndsAreExactAndMidpointsMatchTheCurves) {
  struct Case {
    Ease ease;
    // Expected value at t = 0.5, for example 0.5 cubed = 0.125 for InCubic and 1 - 0.125 = 0.875
    // for OutCubic.
    float atHalf;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},
  };
  // Compares the counts only: it catches an entry added to one table and not the other, but not a
  // curve listed twice.
  static_assert(std::size(cases) == std::size(kAll));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
    // The ends are compared exactly, without a tolerance, because other tween tests expect a
    // finished property to equal its end value to the bit.
    EXPECT_EQ(engine::EaseValue(c.ease, 0.f), 0.f);
    EXPECT_EQ(engine::EaseValue(c.ease, 1.f), 1.f);
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
  }
}

TEST(TweenEase, OutsideTheRangeIsClamped) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(std::string(engine::EaseName(ease)));
    EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.f);
    EXPECT_EQ(engine::EaseValue(ease, 1.5f), 1.f);
  }
}

// Each "in" curve is its "out" curve played backwards; a wrong sign or constant shows here.
TEST(TweenEase, InIsOutMirrored) {
  const std::pair<Ease, Ease> pairs[] = {
      {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad}, {Ease::InCubic, Ease::OutCubic},
      {Ease::InQuart, Ease::OutQuart},     {Ease::InExpo, Ease::OutExpo}, {Ease::InBack, Ease::OutBack},
      {Ease::InElastic, Ease::OutElastic},
  };
  for (const auto& [in, out] : pairs) {
    SCOPED_TRACE(std::string(engine::EaseName(in)));
    for (float t = 0.05f; t < 1.f; t += 0.05f) {
      EXPECT_NEAR(engine::EaseValue(in, t), 1.f - engine::EaseValue(out, 1.f - t), 1e-5f) << "t=" << t;
    }
  }
}

// Elastic, back and bounce curves are left out because they overshoot or fall back on the way.
TEST(TweenEase, CurvesWithoutOvershootRiseSteadily) {
  const Ease steady[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
                         Ease::InOutQuart, Ease::InExpo,     Ease::OutExpo,   Ease::InOutExpo};
  for (Ease ease : steady) {
    SCOPED_TRACE(std::string(engine::EaseName(ease)));
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
      const float v = engine::EaseValue(ease, static_cast<float>(i) / 100.f);
      // Equal neighbours are allowed, so a curve may be flat for a step but may not drop.
      EXPECT_GE(v, last) << "step " << i;
      EXPECT_LE(v, 1.f);
      last = v;
    }
  }
}

TEST(TweenEase, ElasticShapeChangesTheSwing) {
  // A shorter period swings more often: count the crossings of the end value.
  auto crossings = [](engine::EaseShape shape) {
    int n = 0;
    float last = engine::EaseValue(Ease::OutElastic, 0.01f, shape) - 1.f;
    for (int i = 2; i < 1000; ++i) {
      const float v = engine::EaseValue(Ease::OutElastic, static_cast<float>(i) / 1000.f, shape) - 1.f;
      // Subtracting 1 puts the end value at zero, so a change of sign is one crossing. A sample
      // exactly on the end counts as not above it.
      if ((v > 0) != (last > 0)) ++n;
      last = v;
    }
    return n;
  };
  EXPECT_GT(crossings({1.f, 0.12f}), crossings({1.f, 0.3f}));
  // Amplitudes under 1 swing as far as the change itself.
  EXPECT_EQ(engine::EaseValue(Ease::OutElastic, 0.3f, {0.1f, 0.12f}),
            engine::EaseValue(Ease::OutElastic, 0.3f, {1.f, 0.12f}));
}

}  // namespace
