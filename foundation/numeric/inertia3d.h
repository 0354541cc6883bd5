#pragma once
// A 3D value smoothed toward its target: one Inertia per axis, read and written as a vector.

#include <optional>

#include "engine/math/math.h"
#include "foundation/numeric/inertia.h"
#include "foundation/numeric/range3d.h"

class Inertia3D {
 public:
  Inertia x;
  Inertia y;
  Inertia z;

  explicit Inertia3D(engine::Vec3 startValue = {}, float smoothTime = 1);

  engine::Vec3 value() const { return {x.value, y.value, z.value}; }
  engine::Vec3 target() const { return {x.target, y.target, z.target}; }
  void SetTarget(engine::Vec3 t);

  // Read from the x axis, written to all three.
  float time() const { return x.time; }
  void SetTime(float seconds);
  float speed() const { return x.speed; }
  void SetSpeed(float unitsPerSecond);
  bool useSpeed() const { return x.useSpeed; }
  void SetUseSpeed(bool use);
  bool isAngle() const { return x.isAngle; }
  void SetIsAngle(bool angle);

  // A Range3D sharing the three axis ranges; none while an axis has no range.
  std::optional<Range3D> range() const;
  void SetRange(const Range3D& ranges);
  const RangePtr& rangeX() const { return x.range(); }
  const RangePtr& rangeY() const { return y.range(); }
  const RangePtr& rangeZ() const { return z.range(); }
  void SetRangeX(RangePtr r) { x.SetRange(std::move(r)); }
  void SetRangeY(RangePtr r) { y.SetRange(std::move(r)); }
  void SetRangeZ(RangePtr r) { z.SetRange(std::move(r)); }

  // x, then y, then z.
  void Init(engine::Vec3 v);
  void Init();
  void Update();

  operator engine::Vec3() const { return value(); }  // NOLINT(google-explicit-constructor)
};
