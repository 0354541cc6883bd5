#pragma once
// What a 2D contact or a 2D query reports: the collision record handed to "OnCollisionEnter2D",
// "OnCollisionStay2D" and "OnCollisionExit2D", its contact points, and the hits of a raycast.

#include <vector>

#include "engine/math/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;           // points from the other collider toward the receiver
  float separation = 0;  // negative while the shapes overlap
};

// Seen from the receiver: `collider` and `rigidbody` are the other party. The record is valid
// only during the call that receives it; copy what must be kept.
struct Collision2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // none when the other collider has no body
  Collider2D* ownCollider = nullptr;
  Rigidbody2D* ownRigidbody = nullptr;
  // The other party's velocity minus the receiver's, taken when the contact began (enter) or
  // after this step (stay); zero on exit.
  Vec2 relativeVelocity;
  std::vector<ContactPoint2D> contacts;  // empty on exit
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the distance asked for
};

}  // namespace engine
