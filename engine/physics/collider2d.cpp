/*
 * Registers colliders with the world's Physics2D service while they are enabled and gives each
 * shape's outline in object space, from which Physics2D::SyncCollider builds the fixtures. A null
 * link_.physics means not registered: then there is nothing to remove and a point test reports
 * false.
 */
#include "engine/physics/collider2d.h"

#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Collider2D::~Collider2D() {
  if (link_.physics != nullptr) link_.physics->RemoveCollider(*this);
}

void Collider2D::OnEnable() { world().Service<Physics2D>().AddCollider(*this); }

void Collider2D::OnDisable() {
  if (link_.physics != nullptr) link_.physics->RemoveCollider(*this);
}

// A new parent chain can have a different nearest Rigidbody2D, so the cached one is marked stale
// for Physics2D::RigidbodyOf.
void Collider2D::OnTransformParentChanged() { link_.rigidbodyGeneration = 0; }

Rigidbody2D* Collider2D::attachedRigidbody() const { return object().GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) {
  if (link_.physics == nullptr) return false;
  link_.physics->SyncTransforms();
  return link_.physics->Overlaps(*this, worldPoint);
}

void BoxCollider2D::GetOutline(Outline& out) const {
  const Vec2 half = size / 2;
  out.circle = false;
  out.points = {offset + Vec2{-half.x, -half.y}, offset + Vec2{half.x, -half.y},
                offset + Vec2{half.x, half.y}, offset + Vec2{-half.x, half.y}};
}

void CircleCollider2D::GetOutline(Outline& out) const {
  out.circle = true;
  out.radius = radius;
  out.points.assign(1, offset);
}

void PolygonCollider2D::GetOutline(Outline& out) const {
  out.circle = false;
  out.points.clear();
  for (const Vec2 p : points) out.points.push_back(offset + p);
}

}  // namespace engine
