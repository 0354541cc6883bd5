#pragma once
// The 2D physics of a world (World::Service<Physics2D>()): a Box2D world stepped in the fixed
// step, the layer collision matrix, raycasts and point queries, and contact notifications.
//
// Each fixed step, after FixedUpdate (see world.h), the Physics2D hook:
//   1 syncs from the scene: bodies whose transform was moved by code are teleported, colliders
//     follow their transforms, sizes, scales, trigger flags and layers, and pending MovePosition
//     calls become this step's velocity;
//   2 steps the simulation by the clock's fixedDeltaTime;
//   3 writes each moved body's pose back to its transform;
//   4 delivers the contacts that changed, by name with SendMessage to the object of each
//     collider, first the pair's older collider (the one enabled first), then the other:
//        every ended contact:      "OnTriggerExit2D"  / "OnCollisionExit2D",
//        then every new contact:   "OnTriggerEnter2D" / "OnCollisionEnter2D",
//        then every lasting one:   "OnTriggerStay2D"  / "OnCollisionStay2D",
//     each group in the order the contacts began (those of one step by their colliders' age,
//     the pair with the oldest collider first). A trigger message carries the other Collider2D
//     (a MessageArg Component*), a collision message a const Collision2D* seen from the receiver.
//     A contact sends Enter once, Stay on every later step it lasts, and Exit once.
//
// Which pairs touch: a pair with a trigger touches whenever the shapes overlap, whatever moves
// them (a body, a transform, a tween, a rotating parent); a solid pair needs a dynamic body on
// one side. Colliders on the same body, or on the same object without a body, never touch. The
// layer matrix applies to both kinds.
//
// A collider that is disabled, deactivated, scaled to nothing, or moved to an ignored layer ends
// its contacts with an Exit to both parties (a party whose object is inactive hears nothing).
// The Exit is sent at the end of the delivery in progress when a handler caused it, else after
// the next fixed step. A contact whose collider is destroyed before that Exit is sent ends
// silently; a collider switched off and on again between two steps keeps its contacts going.
//
// Callers work in the scene's units; Box2D works in metres, is tuned for moving things of 0.1 to
// 10 m, and moves a body at most 2 m a step. Every length crosses between the two at this
// boundary, scaled by unitsPerMeter(): positions, velocities, forces, impulses, gravity, shapes,
// contact points and separations, and query results. Angles, masses and drags are not lengths.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"

class b2World;
class b2Fixture;
struct b2Vec2;

namespace engine {

class World;

class Physics2D {
 public:
  explicit Physics2D(World& world);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // A scene laid out in UI units (a screen 1080 units tall, a character of 100 to 200) is at home
  // at 100 units a metre: its characters are 1 to 2 m to Box2D, and a body may move up to 10 000
  // units a second at 50 steps a second. A scene laid out in metres sets 1.
  static constexpr float kDefaultUnitsPerMeter = 100;
  float unitsPerMeter() const { return unitsPerMeter_; }
  // Takes effect at once for what is already simulated: positions, velocities, shapes and a
  // gravity that was set keep their values in units. Anything but a positive number is refused.
  void SetUnitsPerMeter(float unitsPerMeter);

  // Units per second squared. Earth's at first (9.81 m/s² down: (0, -981) at 100 units a metre),
  // following the scale until it is set.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // Whether colliders of the two layers (0 to 31) touch; every pair does at first. Contacts that
  // a new rule forbids end at the next step.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Hits along a ray from `origin` in `direction` (need not be unit length), nearest first, on
  // colliders whose object's layer is in `layerMask`; triggers count. A collider that contains
  // the origin is hit at distance 0.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                      std::uint32_t layerMask = Layers::kAllLayers);
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       std::uint32_t layerMask = Layers::kAllLayers);
  // Colliders containing a world point, the oldest enabled first.
  Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = Layers::kAllLayers);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::uint32_t layerMask = Layers::kAllLayers);

  // Brings the simulation up to date with the scene (step 1 above, without the moves). Queries do
  // it themselves, so they see transforms changed since the last step.
  void SyncTransforms();

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct Impl;
  struct ContactPair;

  void Step();
  void BodiesChanged() { ++bodyGeneration_; }
  Rigidbody2D* RigidbodyOf(Collider2D& collider);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void DestroyFixtures(Collider2D& collider);
  void Refilter(Collider2D& collider);
  void ReleaseCarrier(Collider2D& collider);
  void ApplyMass(Rigidbody2D& body);
  void BeginMoves(float dt);
  void EndMovesAndWriteBack();
  void DeliverContacts();
  void SendPair(ContactPair& pair, int kind);
  bool Overlaps(Collider2D& collider, Vec2 point) const;
  b2Vec2 ToMeters(Vec2 units) const;
  Vec2 ToUnits(const b2Vec2& meters) const;
  Vec2 VelocityOf(b2Fixture* fixture) const;
  void CollectOverlaps(Vec2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out);

  World& world_;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<b2World> b2World_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  float unitsPerMeter_ = kDefaultUnitsPerMeter;
  bool gravitySet_ = false;
  std::uint32_t ignoreMatrix_[Layers::kCount] = {};
  std::uint32_t nextSerial_ = 0;
  std::uint32_t bodyGeneration_ = 1;
  int hookId_ = 0;
};

}  // namespace engine
