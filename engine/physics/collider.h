#pragma once
// 3D colliders: an enabled flag that windows switch off and restore, and a box in the object's
// space for hit tests. Nothing simulates them in 3D yet.
//
// A later rigid body for the rolling die (a cube stepped against these boxes as floor and walls
// by our own integrator in Phase::FixedStep, after Physics2D) reads the same fields; its contacts
// would be sent as "OnCollisionEnter" and the like with a const Collision*.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
 public:
  static constexpr std::string_view kTypeName = "engine.Collider";
  std::string_view TypeName() const override { return kTypeName; }

  bool isTrigger = false;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
 public:
  static constexpr std::string_view kTypeName = "engine.BoxCollider";
  std::string_view TypeName() const override { return kTypeName; }

  Vec3 center;
  Vec3 size{1, 1, 1};
};

}  // namespace engine
