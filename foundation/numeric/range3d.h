#pragma once
// Three float intervals, one per axis, for 3D values: containment, limiting, wrapping, interpolation
// and random points. Built from three ranges it shares them.

#include "engine/math/math.h"
#include "foundation/numeric/range.h"

class Inertia3D;

class Range3D {
 public:
  RangePtr x;
  RangePtr y;
  RangePtr z;

  // Three new (0, 0) ranges.
  Range3D();
  // A deep copy: three new ranges.
  Range3D(const Range3D& other);
  Range3D& operator=(const Range3D& other);
  // Moving keeps the sharing.
  Range3D(Range3D&&) noexcept = default;
  Range3D& operator=(Range3D&&) noexcept = default;
  // Shares the three; a missing one is replaced by a new (0, 0) range.
  Range3D(RangePtr rangeX, RangePtr rangeY, RangePtr rangeZ);
  // (min, max) for x, y and z.
  Range3D(engine::Vec2 boundsX, engine::Vec2 boundsY, engine::Vec2 boundsZ);

  // Each coordinate strictly inside its own axis.
  bool Contains(engine::Vec3 p) const;
  // x, then y, then z.
  engine::Vec3 GetRandom() const;
  engine::Vec3 Limit(engine::Vec3 p) const;
  engine::Vec3 LimitLoop(engine::Vec3 p) const;
  void LimitLoop(Inertia3D& inertia) const;
  engine::Vec3 Lerp(float t) const { return Lerp(t, t, t); }
  engine::Vec3 Lerp(float tx, float ty, float tz) const;
  engine::Vec3 Lerp(engine::Vec3 t) const { return Lerp(t.x, t.y, t.z); }
  engine::Vec3 InverseLerp(float v) const { return InverseLerp(v, v, v); }
  engine::Vec3 InverseLerp(float vx, float vy, float vz) const;
  engine::Vec3 InverseLerp(engine::Vec3 v) const { return InverseLerp(v.x, v.y, v.z); }

  engine::Vec3 min() const { return {x->min, y->min, z->min}; }
  engine::Vec3 max() const { return {x->max, y->max, z->max}; }
  bool IsDefault() const { return x->IsDefault() && y->IsDefault() && z->IsDefault(); }
};
