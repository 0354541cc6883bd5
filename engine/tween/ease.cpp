/*
 * Computes easing curves as plain functions of the share of time, without any stored state.
 * EaseValue settles both ends first and then evaluates one formula per curve. The in-out forms
 * squeeze an in curve into the first half and an out curve into the second, meeting at 0.5. Bounce
 * and elastic curves go through the helpers above it.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

// With this value OutBack peaks at about 1.1, a tenth beyond the end, near t = 0.58.
constexpr float kBackOvershoot = 1.70158f;

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  // Four parabolas of equal steepness that meet at 1. The first reaches 1 at t = 1/d, since n
  // equals d * d; the later ones are shifted to their own lowest points at 0.75, 0.9375 and
  // 0.984375.
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The swing of the elastic curves: its size never below the change itself, and the phase that
// makes the curve meet its ends.
struct Elastic {
  float a;
  float s;
  float period;
  Elastic(EaseShape shape, float usualPeriod) {
    period = shape.period > 0 ? shape.period : usualPeriod;
    if (shape.amplitude < 1) {
      a = 1;
      s = period / 4;
    } else {
      a = shape.amplitude;
      // Chosen so that a * Sine(0) is -1 for any amplitude: a = 2 gives asin(0.5), a twelfth of
      // the period, and 2 * sin(-pi/6) = -1. That cancels the + 1 at the start of OutElastic.
      s = period / (2 * kPi) * std::asin(1 / a);
    }
  }
  float Sine(float u) const { return std::sin((u - s) * (2 * kPi) / period); }
};

}  // namespace

float EaseValue(Ease ease, float t, EaseShape shape) {
  if (!(t > 0)) return 0;  // NaN reads as the start
  // The early returns make the ends exact where a formula only comes close: InExpo would give
  // 2^-10, about 0.001, at t = 0.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      // The factor 4 brings this half to 0.5 at the middle, where the other half starts with u =
      // 1.
      if (t < 0.5f) return 4 * t * t * t;
      const float u = -2 * t + 2;
      return 1 - u * u * u / 2;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      const float u = -2 * t + 2;
      return 1 - u * u * u * u / 2;
    }
    case Ease::InExpo:
      return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InElastic: {
      const Elastic e(shape, 0.3f);
      return -e.a * std::pow(2.f, 10 * (t - 1)) * e.Sine(t - 1);
    }
    case Ease::OutElastic: {
      const Elastic e(shape, 0.3f);
      return e.a * std::pow(2.f, -10 * t) * e.Sine(t) + 1;
    }
    case Ease::InOutElastic: {
      const Elastic e(shape, 0.45f);
      // `u` runs over 0..2, one unit for each half; at u = 1 both formulas give 0.5.
      const float u = 2 * t;
      if (u < 1) return -0.5f * e.a * std::pow(2.f, 10 * (u - 1)) * e.Sine(u - 1);
      return 0.5f * e.a * std::pow(2.f, -10 * (u - 1)) * e.Sine(u - 1) + 1;
    }
    case Ease::InBack: {
      const float s = shape.amplitude > 0 ? shape.amplitude : kBackOvershoot;
      // Negative while t is below s / (s + 1), about 0.63 with the usual overshoot: the curve
      // backs away before it advances.
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      const float s = shape.amplitude > 0 ? shape.amplitude : kBackOvershoot;
      const float u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
    case Ease::InOutBack: {
      // Each half is scaled down to half its height, so a larger overshoot is needed; with the
      // usual value the swing stays at about a tenth of the whole change.
      const float s = (shape.amplitude > 0 ? shape.amplitude : kBackOvershoot) * 1.525f;
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InBounce:
      // An in curve is its out curve turned around in both time and value.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached by a value outside the enumeration, which is then treated as linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InElastic:
      return "InElastic";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InBounce:
      return "InBounce";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::InOutBounce:
      return "InOutBounce";
  }
  return "?";
}

}  // namespace engine
