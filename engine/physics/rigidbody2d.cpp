/*
 * Keeps a body's settings in the component and mirrors them into a Box2D body for as long as one
 * is linked. Setters store the value first, then push it to the live body if there is one, so they
 * also work while the component is disabled. Getters for motion and pose read the live body when
 * it exists and otherwise fall back to the stored value or the transform. Enabling registers with
 * Physics2D and disabling unregisters, while lengths cross into metres through its ToMeters and
 * ToUnits.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Floor for SetMass: a mass of 0 or -5 is stored as 0.0001, so the stored mass stays positive.
constexpr float kMinMass = 0.0001f;

// Box2D aborts on positions that are not numbers; such input is dropped here.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (link_.physics != nullptr) link_.physics->RemoveBody(*this);
}

// A body that comes or goes, even switched off, changes what the colliders below it ride on.
void Rigidbody2D::Awake() { world().Service<Physics2D>().BodiesChanged(); }

void Rigidbody2D::OnEnable() { world().Service<Physics2D>().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (link_.physics != nullptr) link_.physics->RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() {
  if (auto* physics = world().FindService<Physics2D>()) physics->BodiesChanged();
}

// Box2D's SetType recomputes mass from the fixtures, so ApplyMass has to run after it.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (settings_.bodyType == type) return;
  settings_.bodyType = type;
  if (link_.body == nullptr) return;
  link_.body->SetType(ToB2(type));
  link_.physics->ApplyMass(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  settings_.gravityScale = scale;
  if (link_.body != nullptr) {
    link_.body->SetGravityScale(scale);
    link_.body->SetAwake(true);  // a body at rest must notice gravity coming back
  }
}

void Rigidbody2D::SetMass(float mass) {
  if (!std::isfinite(mass)) return;
  settings_.mass = std::max(mass, kMinMass);
  if (link_.body != nullptr) link_.physics->ApplyMass(*this);  // a following impulse uses it
}

void Rigidbody2D::SetLinearDrag(float drag) {
  if (!std::isfinite(drag)) return;
  settings_.linearDrag = std::max(drag, 0.f);
  if (link_.body != nullptr) link_.body->SetLinearDamping(settings_.linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!std::isfinite(drag)) return;
  settings_.angularDrag = std::max(drag, 0.f);
  if (link_.body != nullptr) link_.body->SetAngularDamping(settings_.angularDrag);
}

// SetFixedRotation also makes Box2D recompute the mass data, hence ApplyMass afterwards.
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  settings_.freezeRotation = freeze;
  if (link_.body != nullptr) {
    link_.body->SetFixedRotation(freeze);
    link_.physics->ApplyMass(*this);
  }
}

Vec2 Rigidbody2D::velocity() const {
  if (link_.body == nullptr) return settings_.velocity;
  return link_.physics->ToUnits(link_.body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!Finite(velocity)) return;
  settings_.velocity = velocity;
  if (link_.body != nullptr) link_.body->SetLinearVelocity(link_.physics->ToMeters(velocity));
}

float Rigidbody2D::angularVelocity() const {
  if (link_.body == nullptr) return settings_.angularVelocity;
  return link_.body->GetAngularVelocity() * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  settings_.angularVelocity = degreesPerSecond;
  if (link_.body != nullptr) link_.body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// With a live body this is the simulated pose, so a transform moved by code shows here only after
// the next sync.
Vec2 Rigidbody2D::position() const {
  if (link_.body == nullptr) return transform().position().xy();
  return link_.physics->ToUnits(link_.body->GetPosition());
}

// Degrees. Box2D does not wrap its angle, so a live body that has turned twice reads 720.
float Rigidbody2D::rotation() const {
  if (link_.body == nullptr) return transform().eulerAngles().z;
  return link_.body->GetAngle() * kRad2Deg;
}

// Without a live body the push is dropped, not kept for later. At 100 units a metre, a force of
// (0, 500) reaches Box2D as (0, 5). Passing true wakes a sleeping body, which would otherwise
// ignore the push.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (link_.body == nullptr || !Finite(force)) return;
  // Kilogram units per second (squared, for a force): a length over time, scaled like one.
  const b2Vec2 inMeters = link_.physics->ToMeters(force);
  if (mode == ForceMode2D::Impulse) {
    link_.body->ApplyLinearImpulseToCenter(inMeters, true);
  } else {
    link_.body->ApplyForceToCenter(inMeters, true);
  }
}

// Only records the target: position() is unchanged until the step turns it into a velocity, and a
// second call before then replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) {
  if (link_.body != nullptr) link_.moveTarget = position;
}

void Rigidbody2D::Sleep() {
  if (link_.body != nullptr) link_.body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (link_.body != nullptr) link_.body->SetAwake(true);
}

// False for a static body whatever its awake flag says, and for a component with no live body.
bool Rigidbody2D::IsSleeping() const {
  return link_.body != nullptr && link_.body->GetType() != b2_staticBody && !link_.body->IsAwake();
}

}  // namespace engine
