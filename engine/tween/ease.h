#pragma once
// Easing curves of tweens: the share of the change reached at a share of the duration.
// Every curve starts at exactly 0 and ends at exactly 1; elastic and back curves overshoot between.

#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Shape of the elastic curves: `amplitude` below 1 means 1 (no smaller swing than the change
// itself), `period` is a share of the duration; 0 picks each curve's usual value (0.3, and 0.45 for
// in-out). Back curves take `amplitude` as their overshoot when it is above 0.
struct EaseShape {
  float amplitude = 0;
  float period = 0;
};

// The eased share at `t` in [0, 1]; t outside is clamped.
float EaseValue(Ease ease, float t, EaseShape shape = {});

std::string_view EaseName(Ease ease);

}  // namespace engine
