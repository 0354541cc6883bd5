#include "foundation/numeric/range3d.h"

#include <utility>

#include "foundation/numeric/inertia3d.h"

namespace {
RangePtr OrNew(RangePtr r) { return r ? std::move(r) : std::make_shared<Range>(); }
}  // namespace

Range3D::Range3D()
    : x(std::make_shared<Range>()), y(std::make_shared<Range>()), z(std::make_shared<Range>()) {}

Range3D::Range3D(const Range3D& other)
    : x(std::make_shared<Range>(*other.x)),
      y(std::make_shared<Range>(*other.y)),
      z(std::make_shared<Range>(*other.z)) {}

Range3D& Range3D::operator=(const Range3D& other) {
  if (this != &other) {
    x = std::make_shared<Range>(*other.x);
    y = std::make_shared<Range>(*other.y);
    z = std::make_shared<Range>(*other.z);
  }
  return *this;
}

Range3D::Range3D(RangePtr rangeX, RangePtr rangeY, RangePtr rangeZ)
    : x(OrNew(std::move(rangeX))), y(OrNew(std::move(rangeY))), z(OrNew(std::move(rangeZ))) {}

Range3D::Range3D(engine::Vec2 boundsX, engine::Vec2 boundsY, engine::Vec2 boundsZ)
    : x(std::make_shared<Range>(boundsX)),
      y(std::make_shared<Range>(boundsY)),
      z(std::make_shared<Range>(boundsZ)) {}

bool Range3D::Contains(engine::Vec3 p) const {
  return x->Contains(p.x) && y->Contains(p.y) && z->Contains(p.z);
}

engine::Vec3 Range3D::GetRandom() const {
  const float rx = x->GetRandom();
  const float ry = y->GetRandom();
  const float rz = z->GetRandom();
  return {rx, ry, rz};
}

engine::Vec3 Range3D::Limit(engine::Vec3 p) const { return {x->Limit(p.x), y->Limit(p.y), z->Limit(p.z)}; }

engine::Vec3 Range3D::LimitLoop(engine::Vec3 p) const {
  return {x->LimitLoop(p.x), y->LimitLoop(p.y), z->LimitLoop(p.z)};
}

void Range3D::LimitLoop(Inertia3D& inertia) const {
  x->LimitLoop(inertia.x);
  y->LimitLoop(inertia.y);
  z->LimitLoop(inertia.z);
}

engine::Vec3 Range3D::Lerp(float tx, float ty, float tz) const {
  return {x->Lerp(tx), y->Lerp(ty), z->Lerp(tz)};
}

engine::Vec3 Range3D::InverseLerp(float vx, float vy, float vz) const {
  return {x->InverseLerp(vx), y->InverseLerp(vy), z->InverseLerp(vz)};
}
