#pragma once
// 2D colliders: box, circle and polygon shapes in their object's plane, solid or triggers. A
// collider rides on the nearest Rigidbody2D among its object and ancestors; without one it is a
// static shape that follows its transform (moved by code, a tween or a rotating parent).
//
// The fields are scene values read before every physics step, so changing `size`, `offset`,
// `isTrigger` or the object's scale or layer takes effect at the next step or query. A shape
// scaled to nothing (scale 0 on an axis) has no extent and touches nothing.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};

class Collider2D : public Component {
 public:
  static constexpr std::string_view kTypeName = "engine.Collider2D";
  std::string_view TypeName() const override { return kTypeName; }
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset;
  PhysicsMaterial2D material;

  // The body this collider moves with: the nearest Rigidbody2D on its object or an ancestor.
  Rigidbody2D* attachedRigidbody() const;
  // Whether a world point lies inside the shape as it stands now.
  bool OverlapPoint(Vec2 worldPoint);

  // The shape in the object's own space: a circle (one centre point and a radius) or a polygon.
  struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
    bool circle = false;
  };
  virtual void GetOutline(Outline& out) const = 0;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class Physics2D;
  // The simulation side, owned by Physics2D while the collider is enabled; a copy starts empty.
  struct Link {
    Link() = default;
    Link(const Link&) {}
    Link& operator=(Link&&) = default;
    Physics2D* physics = nullptr;
    std::uint32_t serial = 0;  // registration order, kept for the collider's life
    b2Body* carrier = nullptr;
    bool ownsCarrier = false;
    Vec2 carrierPosition;  // the pose an own carrier was last put at
    float carrierAngle = 0;
    Rigidbody2D* body = nullptr;  // the Rigidbody2D whose body carries the fixtures, if any
    // attachedRigidbody() as found when Physics2D's body generation was `rigidbodyGeneration`.
    Rigidbody2D* rigidbody = nullptr;
    std::uint32_t rigidbodyGeneration = 0;
    const void* owner = nullptr;  // colliders of one owner never touch each other
    int layer = 0;
    std::vector<b2Fixture*> fixtures;
    std::vector<float> shapeKey;  // the carrier-local geometry the fixtures were made from
  };
  Link link_;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  static constexpr std::string_view kTypeName = "engine.BoxCollider2D";
  std::string_view TypeName() const override { return kTypeName; }

  Vec2 size{1, 1};

  void GetOutline(Outline& out) const override;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  static constexpr std::string_view kTypeName = "engine.CircleCollider2D";
  std::string_view TypeName() const override { return kTypeName; }

  float radius = 0.5f;

  void GetOutline(Outline& out) const override;
};

// Any simple polygon, convex or not, in order around its edge; fewer than three points make no
// shape.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
 public:
  static constexpr std::string_view kTypeName = "engine.PolygonCollider2D";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<Vec2> points;

  void GetOutline(Outline& out) const override;
};

}  // namespace engine
