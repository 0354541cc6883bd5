#include "foundation/numeric/inertia3d.h"

Inertia3D::Inertia3D(engine::Vec3 startValue, float smoothTime)
    : x(startValue.x, smoothTime), y(startValue.y, smoothTime), z(startValue.z, smoothTime) {}

void Inertia3D::SetTarget(engine::Vec3 t) {
  x.target = t.x;
  y.target = t.y;
  z.target = t.z;
}

void Inertia3D::SetTime(float seconds) { x.time = y.time = z.time = seconds; }
void Inertia3D::SetSpeed(float unitsPerSecond) { x.speed = y.speed = z.speed = unitsPerSecond; }
void Inertia3D::SetUseSpeed(bool use) { x.useSpeed = y.useSpeed = z.useSpeed = use; }
void Inertia3D::SetIsAngle(bool angle) { x.isAngle = y.isAngle = z.isAngle = angle; }

std::optional<Range3D> Inertia3D::range() const {
  if (!x.range() || !y.range() || !z.range()) return std::nullopt;
  return Range3D(x.range(), y.range(), z.range());
}

void Inertia3D::SetRange(const Range3D& ranges) {
  x.SetRange(ranges.x);
  y.SetRange(ranges.y);
  z.SetRange(ranges.z);
}

void Inertia3D::Init(engine::Vec3 v) {
  x.Init(v.x);
  y.Init(v.y);
  z.Init(v.z);
}

void Inertia3D::Init() {
  x.Init();
  y.Init();
  z.Init();
}

void Inertia3D::Update() {
  x.Update();
  y.Update();
  z.Update();
}
