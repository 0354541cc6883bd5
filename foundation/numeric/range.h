#pragma once
// A closed float interval: limiting, wrapping, interpolation, overlap and random picks. Ranges are
// shared by reference (std::shared_ptr) by the smoothed values they limit.

#include <memory>
#include <string>

#include "engine/math/math.h"

class Inertia;

class Range {
 public:
  // The range (0, 0), made when first asked for.
  static const Range& defaultRange();

  float min = 0;
  float max = 0;

  Range() = default;
  Range(float minValue, float maxValue) : min(minValue), max(maxValue) {}
  // min = its x, max = its y.
  explicit Range(engine::Vec2 bounds) : min(bounds.x), max(bounds.y) {}

  // min + (max − min) × t, with t clamped to [0, 1].
  float Lerp(float v) const { return engine::Lerp(min, max, v); }
  // (v − min) / (max − min) clamped to [0, 1]; 0 when min = max.
  float InverseLerp(float v) const;
  // Strictly inside: min < v < max.
  bool Contains(float v) const { return min < v && v < max; }
  // Ranges that only touch intersect.
  bool Intersects(const Range& r) const;
  // (larger minimum, smaller maximum) when they intersect, else (0, 0).
  Range Intersection(const Range& r) const;
  // The overlap as a share of the span of both, in [0, 1]; two equal single points give 1.
  float Similarity(const Range& r) const;
  // Uniform between min and max, both ends included.
  float GetRandom() const;
  float Limit(float v) const;
  // One wrap only: a value more than one span outside stays outside.
  float LimitLoop(float v) const;
  // Judged on the inertia's target; moves value and target by one span together, so the distance
  // between them (and the smoothing) is kept.
  void LimitLoop(Inertia& inertia) const;
  // Both ends approximately 0.
  bool IsDefault() const;
  // "( min , max )".
  std::string ToString() const;
};

using RangePtr = std::shared_ptr<Range>;
