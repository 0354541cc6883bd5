#pragma once
// The 2D rigid body of an object: dynamic (gravity, forces, contacts), kinematic (moved only by
// its velocity or by code) or static. Its colliders are those on its object and descendants.
//
// The body writes its pose back to the transform after every physics step; moving the transform
// by code or a tween teleports the body at the next step. Settings apply at once; readings such
// as the velocity come from the simulation once the component is enabled.

#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Cloneable<Rigidbody2D, Component> {
 public:
  static constexpr std::string_view kTypeName = "engine.Rigidbody2D";
  std::string_view TypeName() const override { return kTypeName; }

  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return settings_.bodyType; }
  void SetBodyType(RigidbodyType2D type);
  // Kinematic while true, dynamic while false.
  bool isKinematic() const { return settings_.bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic);

  float gravityScale() const { return settings_.gravityScale; }
  void SetGravityScale(float scale);
  // Kilograms; kept above a small minimum.
  float mass() const { return settings_.mass; }
  void SetMass(float mass);
  float linearDrag() const { return settings_.linearDrag; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return settings_.freezeRotation; }
  void SetFreezeRotation(bool freeze);

  // Units per second; degrees per second for the angular velocity.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The body's world position and rotation (degrees) as the simulation has them.
  Vec2 position() const;
  float rotation() const;

  // A force (kilogram units per second squared, applied over the next step) or an impulse
  // (kilogram units per second, at once), at the centre of mass.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to `position` during the next physics step, as if it had travelled there at
  // the needed speed: a dynamic body is stopped by the walls on its way. The velocity it had
  // before is restored after that step.
  void MovePosition(Vec2 position);

  // A sleeping body stands still and costs nothing until it is woken by a contact, a force, a
  // velocity or a move.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  struct Settings {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    Vec2 velocity;  // the starting velocity until the body exists
    float angularVelocity = 0;
  };
  // The simulation side, owned by Physics2D while the component is enabled; a copy starts empty.
  struct Link {
    Link() = default;
    Link(const Link&) {}
    Link& operator=(Link&&) = default;
    Physics2D* physics = nullptr;
    b2Body* body = nullptr;
    // The transform's pose as last read or written, so a change made by code is noticed.
    Vec2 syncedPosition;
    float syncedAngle = 0;
    // The body's pose before the step, so the write-back happens only for bodies that moved.
    Vec2 stepStartPosition;
    float stepStartAngle = 0;
    std::optional<Vec2> moveTarget;
    bool moving = false;
    Vec2 savedVelocity;
  };
  Settings settings_;
  Link link_;
};

}  // namespace engine
