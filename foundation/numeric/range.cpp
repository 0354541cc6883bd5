#include "foundation/numeric/range.h"

#include <algorithm>

#include "engine/random/random.h"
#include "engine/text/numbers.h"
#include "foundation/numeric/inertia.h"

const Range& Range::defaultRange() {
  static const Range range(0, 0);
  return range;
}

float Range::InverseLerp(float v) const {
  if (min == max) return 0.f;
  return engine::Clamp01((v - min) / (max - min));
}

bool Range::Intersects(const Range& r) const { return std::min(max, r.max) >= std::max(min, r.min); }

Range Range::Intersection(const Range& r) const {
  if (!Intersects(r)) return Range(0, 0);
  return Range(std::max(min, r.min), std::min(max, r.max));
}

float Range::Similarity(const Range& r) const {
  const float overlap = std::min(max, r.max) - std::max(min, r.min);
  const float span = std::max(max, r.max) - std::min(min, r.min);
  if (span <= 0) return overlap >= 0 ? 1.f : 0.f;
  return engine::Clamp01(overlap / span);
}

float Range::GetRandom() const { return engine::random::Range(min, max); }

float Range::Limit(float v) const {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

float Range::LimitLoop(float v) const {
  if (v < min) return max - (min - v);
  if (v > max) return min + (v - max);
  return v;
}

void Range::LimitLoop(Inertia& inertia) const {
  if (inertia.target < min) {
    inertia.value = max - (min - inertia.value);
    inertia.target = max - (min - inertia.target);
  } else if (inertia.target > max) {
    inertia.value = min + (inertia.value - max);
    inertia.target = min + (inertia.target - max);
  }
}

bool Range::IsDefault() const {
  const Range& d = defaultRange();
  return engine::Approximately(min, d.min) && engine::Approximately(max, d.max);
}

std::string Range::ToString() const {
  return "( " + engine::text::FormatFloat(min) + " , " + engine::text::FormatFloat(max) + " )";
}
