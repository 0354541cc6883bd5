/*
 * Mirrors the scene's enabled colliders and rigid bodies into a Box2D world, steps it at the fixed
 * rate and carries the results back as transforms and messages. Each fixed step copies scene
 * changes in, turns requested moves into velocities, runs Box2D, writes moved bodies back and then
 * delivers contacts. Box2D's contact callbacks only record pairs; messages go out after the step,
 * when the world may be changed again. The public queries sync first too, so they see the scene as
 * it stands. Scene values are in units and Box2D's in metres, with ToMeters and ToUnits between
 * them.
 */
#include "engine/physics/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/log/log.h"
#include "engine/messages/message.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D works in finite segments; no scene reaches this far (in units).
constexpr float kMaxRayLength = 1e6f;
// Box2D merges points closer than this and refuses polygons thinner than it (in metres).
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// In square metres. SyncCollider compares it with areas, Triangulate with a cross product, which
// is twice a triangle's area.
constexpr float kMinArea = kWeldDistance * kWeldDistance;

// What a pair has to report in one delivery. kNone covers a contact that began and ended before
// its Enter was sent.
enum Kind { kNone, kExit, kEnter, kStay };

// For what has no length (normals, directions); lengths pass through Physics2D's scale.
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
// Positive when b points counterclockwise of a. The winding, hull, convexity and ear tests below
// all rest on this sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Rotate(Vec2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

// SyncCollider stores the collider's address in each fixture it creates. The pointer holds only
// while the collider lives, which is why ~Collider2D has its fixtures destroyed first.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The world placement of a transform seen in the xy plane: its origin, the images of its unit
// axes (scale and every parent included) and the angle of its rotation alone. Walking the chain
// once keeps the axes free of the cancellation that differences of world points would bring.
struct Placement {
  Vec2 origin;
  Vec2 ex{1, 0};
  Vec2 ey{0, 1};
  float angle = 0;  // radians
};

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Climbs from the transform to the root, applying each level's scale, rotation and, for the
// origin, position. A child at (1, 0) under a parent at (10, 0) with scale 2 and a 90 degree turn
// gives origin (10, 2) and ex (0, 2), before the child's own scale and rotation count.
Placement PlacementOf(const Transform& transform) {
  Vec3 p{};
  Vec3 ex{1, 0, 0};
  Vec3 ey{0, 1, 0};
  Vec3 right{1, 0, 0};
  for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
    const Quat q = t->localRotation();
    const Vec3 s = t->localScale();
    p = t->localPosition() + q.Rotate(Vec3::Scale(s, p));
    ex = q.Rotate(Vec3::Scale(s, ex));
    ey = q.Rotate(Vec3::Scale(s, ey));
    // Left unscaled, so a mirrored object keeps its angle: scale -1 on x flips ex but leaves the
    // angle at 0.
    right = q.Rotate(right);
  }
  return {p.xy(), ex.xy(), ey.xy(), std::atan2(right.y, right.x)};
}

// Points of a polygon outline with Box2D's welding applied, so what passes here is what Box2D
// will accept.
void Weld(const std::vector<Vec2>& in, std::vector<Vec2>& out) {
  out.clear();
  for (const Vec2 p : in) {
    // Each point is compared with all points kept so far, not just the previous one, so an outline
    // that repeats its first point at the end loses the repeat.
    const bool unique = std::none_of(
        out.begin(), out.end(), [&](Vec2 q) { return (p - q).SqrLength() <= kWeldDistance * kWeldDistance; });
    if (unique) out.push_back(p);
  }
}

// Shoelace formula: positive for a counterclockwise outline, negative for a clockwise one, 0 for
// no points. The unit square gives 1 or -1. The modulo closes the ring from the last point to the
// first.
float SignedArea(const std::vector<Vec2>& points) {
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    area += Cross(points[i], points[(i + 1) % points.size()]);
  }
  return area / 2;
}

// Gift wrapping, as Box2D does it: collinear points are dropped.
void ConvexHull(const std::vector<Vec2>& points, std::vector<Vec2>& hull) {
  hull.clear();
  if (points.size() < 3) return;
  std::size_t start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // The rightmost point, and the lowest among equals, is sure to be a corner of the hull, so
    // wrapping can start and end there.
    if (points[i].x > points[start].x || (points[i].x == points[start].x && points[i].y < points[start].y)) {
      start = i;
    }
  }
  std::size_t current = start;
  // Bounded by the number of points, so rounding that keeps the walk from returning to its start
  // cannot loop forever.
  for (std::size_t guard = 0; guard <= points.size(); ++guard) {
    hull.push_back(points[current]);
    std::size_t next = 0;
    for (std::size_t j = 1; j < points.size(); ++j) {
      if (next == current) {
        next = j;
        continue;
      }
      const Vec2 r = points[next] - points[current];
      const Vec2 v = points[j] - points[current];
      const float c = Cross(r, v);
      // A point to the right of the candidate edge replaces it, so the finished hull runs
      // counterclockwise with every point on its left. Of points on one line the farthest wins,
      // which skips those in between.
      if (c < 0 || (c == 0 && v.SqrLength() > r.SqrLength())) next = j;
    }
    current = next;
    if (current == start) break;
  }
}

// Compares the turn at each corner: a left and a right turn in one outline mean a dent. Straight
// corners count as neither, and both windings pass, since ConvexHull puts the points in order
// later.
bool IsConvex(const std::vector<Vec2>& points) {
  const std::size_t n = points.size();
  bool positive = false;
  bool negative = false;
  for (std::size_t i = 0; i < n; ++i) {
    const float c = Cross(points[(i + 1) % n] - points[i], points[(i + 2) % n] - points[(i + 1) % n]);
    if (c > 0) positive = true;
    if (c < 0) negative = true;
  }
  return !(positive && negative);
}

// Edges included: a corner of the outline lying on a candidate's edge makes it no ear.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Expects a, b, c counterclockwise; Triangulate reverses clockwise outlines and skips corners
  // that turn right before it asks.
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a simple polygon into triangles; a self-crossing outline keeps what was cut
// before it got stuck.
void Triangulate(std::vector<Vec2> points, std::vector<std::vector<Vec2>>& pieces) {
  // The ear test below needs counterclockwise points. `points` is a copy, so reversing it leaves
  // the caller's outline alone.
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  // Indices of the corners not cut off yet. Each round removes one, so a pentagon without straight
  // corners gives two ears and the triangle left at the end: three pieces.
  std::vector<std::size_t> ring(points.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  while (ring.size() > 3) {
    bool cut = false;
    for (std::size_t i = 0; i < ring.size() && !cut; ++i) {
      const std::size_t ia = ring[(i + ring.size() - 1) % ring.size()];
      const std::size_t ib = ring[i];
      const std::size_t ic = ring[(i + 1) % ring.size()];
      const Vec2 a = points[ia];
      const Vec2 b = points[ib];
      const Vec2 c = points[ic];
      const float turn = Cross(b - a, c - b);
      if (std::abs(turn) <= kMinArea) {
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));  // a straight corner adds nothing
        cut = true;
        break;
      }
      // A right turn is a dent in a counterclockwise ring; the triangle across it would lie
      // outside the polygon.
      if (turn < 0) continue;
      // An ear may be cut only if no other remaining corner lies in it, otherwise the piece would
      // cover ground outside the outline.
      const bool ear = std::none_of(ring.begin(), ring.end(), [&](std::size_t k) {
        return k != ia && k != ib && k != ic && InsideTriangle(points[k], a, b, c);
      });
      if (!ear) continue;
      pieces.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
    }
    if (!cut) return;
  }
  if (ring.size() == 3) pieces.push_back({points[ring[0]], points[ring[1]], points[ring[2]]});
}

bool Near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

bool SameKey(const std::vector<float>& a, const std::vector<float>& b, float tolerance) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!Near(a[i], b[i], tolerance)) return false;
  }
  return true;
}

// Lets SendPair skip the work of filling a collision record when no awakened component on the
// object answers the message.
bool AnyReceiver(Object& target, std::string_view name) {
  for (int i = 0; i < target.componentCount(); ++i) {
    const Component& c = target.component(i);
    if (c.awakened() && c.Messages().Answers(name)) return true;
  }
  return false;
}

std::string_view MessageName(bool trigger, int kind) {
  switch (kind) {
    case kEnter:
      return trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
    case kStay:
      return trigger ? "OnTriggerStay2D" : "OnCollisionStay2D";
    default:
      return trigger ? "OnTriggerExit2D" : "OnCollisionExit2D";
  }
}

}  // namespace

// Two colliders in touch, the older first; Box2D may report several contacts for the pair (one
// per piece of a concave polygon), counted in `touching`.
struct Physics2D::ContactPair {
  // Handles rather than pointers, because a message handler may destroy either collider while the
  // pair is still listed.
  Handle<Collider2D> a;
  Handle<Collider2D> b;
  std::uint64_t key = 0;
  int touching = 0;
  bool reported = false;  // Enter sent and Exit not yet
  bool trigger = false;
  int pending = kNone;
  std::vector<b2Contact*> contacts;
  Vec2 beginVelocity;  // b's velocity minus a's when the contact began
  Collision2D forA;
  Collision2D forB;
};

// Box2D's callbacks and the bookkeeping they fill. BeginContact and EndContact keep `pairs` and
// `index` up to date; DeliverContacts alone turns the changes into messages and drops finished
// pairs.
struct Physics2D::Impl final : b2ContactListener, b2ContactFilter {
  explicit Impl(Physics2D& p) : physics(p) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
    const Collider2D::Link& a = ColliderOf(fixtureA)->link_;
    const Collider2D::Link& b = ColliderOf(fixtureB)->link_;
    // The owner is the Rigidbody2D, or the object itself without one, so the shapes of one
    // compound body, its triggers included, pass through each other.
    if (a.owner == b.owner) return false;
    return !physics.GetIgnoreLayerCollision(a.layer, b.layer);
  }

  // A pair that turns from solid to trigger (or back) is a new contact: the old one exits.
  static std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b, bool trigger) {
    // The older collider's serial comes first, so sorting by key sorts by age. Serials 3 and 5 as
    // a trigger pair give 3 in the upper 32 bits and 5 * 2 + 1 = 11 in the lower.
    return (static_cast<std::uint64_t>(a.link_.serial) << 32) |
           (static_cast<std::uint64_t>(b.link_.serial) << 1) | (trigger ? 1u : 0u);
  }

  void BeginContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    const bool swapped = a->link_.serial > b->link_.serial;
    if (swapped) std::swap(a, b);
    // Reads the flag from the fixtures, not from Collider2D::isTrigger, which may have changed
    // since they were built. EndContact does the same, so both compute the same key.
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    const std::uint64_t pairKey = KeyOf(*a, *b, trigger);
    // A reference to the map's slot, which is null for a new key; assigning `pair` below also
    // fills the index. A pair that ended but has not been delivered yet is found here and goes on.
    ContactPair*& pair = index[pairKey];
    if (pair == nullptr) {
      pairs.push_back(std::make_unique<ContactPair>());
      pair = pairs.back().get();
      pair->a = a;
      pair->b = b;
      pair->key = pairKey;
      pair->trigger = trigger;
      pair->contacts.reserve(2);
      pair->forA.contacts.reserve(b2_maxManifoldPoints);
      pair->forB.contacts.reserve(b2_maxManifoldPoints);
    }
    pair->touching += 1;
    pair->contacts.push_back(contact);
    // Only the first contact of an unreported pair sets the velocity. A reported pair whose
    // fixtures were rebuilt may touch again before delivery; it then carries on with Stay, without
    // an Exit and a second Enter.
    if (pair->touching == 1 && !pair->reported) {
      const Vec2 va = physics.VelocityOf(contact->GetFixtureA());
      const Vec2 vb = physics.VelocityOf(contact->GetFixtureB());
      // Must be b's minus a's in the pair's order. When the fixtures came the other way round, va
      // belongs to the pair's b.
      pair->beginVelocity = swapped ? va - vb : vb - va;
    }
  }

  // Box2D calls this when shapes part and also when a touching fixture is destroyed, so it can run
  // outside the step, even from a message handler. It only lowers the count: the pair stays in the
  // list, because DeliverContacts may be walking it.
  void EndContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a->link_.serial > b->link_.serial) std::swap(a, b);
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    auto it = index.find(KeyOf(*a, *b, trigger));
    if (it == index.end()) return;
    ContactPair& pair = *it->second;
    pair.touching -= 1;
    std::erase(pair.contacts, contact);
  }

  Physics2D& physics;
  std::vector<std::unique_ptr<ContactPair>> pairs;  // in the order the contacts began
  std::unordered_map<std::uint64_t, ContactPair*> index;
  std::size_t delivered = 0;  // pairs before this one were there at the last delivery
  // Scratch space reused by every sync, so a steady frame allocates nothing.
  Collider2D::Outline outline;
  std::vector<Vec2> local;
  std::vector<Vec2> welded;
  std::vector<Vec2> hull;
  std::vector<std::vector<Vec2>> pieces;
  std::vector<float> key;
};

Physics2D::Physics2D(World& world)
    : world_(world),
      impl_(std::make_unique<Impl>(*this)),
      b2World_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  b2World_->SetContactListener(impl_.get());
  b2World_->SetContactFilter(impl_.get());
  hookId_ = world_.AddHook(Phase::FixedStep, 0, [this] { Step(); });
}

Physics2D::~Physics2D() {
  world_.RemoveHook(hookId_);
  b2World_->SetContactListener(nullptr);
  // The scene goes before its services, so this finds nothing left in a normal teardown.
  for (Collider2D* c : colliders_) c->link_ = Collider2D::Link{};
  for (Rigidbody2D* r : bodies_) r->link_ = Rigidbody2D::Link{};
}

Vec2 Physics2D::gravity() const { return ToUnits(b2World_->GetGravity()); }
void Physics2D::SetGravity(Vec2 gravity) {
  if (!Finite(gravity)) return;
  b2World_->SetGravity(ToMeters(gravity));
  gravitySet_ = true;
}

void Physics2D::SetUnitsPerMeter(float unitsPerMeter) {
  if (!std::isfinite(unitsPerMeter) || !(unitsPerMeter > 0)) {
    log::Error("SetUnitsPerMeter: the scale must be a positive number, not " + std::to_string(unitsPerMeter));
    return;
  }
  if (unitsPerMeter == unitsPerMeter_) return;
  // What is simulated now is in metres of the old scale; callers' values in units stay as they are.
  const float ratio = unitsPerMeter_ / unitsPerMeter;
  unitsPerMeter_ = unitsPerMeter;
  // A gravity set by the game keeps its value in units, while the default keeps its value in
  // metres. Going from 1 to 100 units per metre, a gravity of -20 set in units becomes -0.2 m/s²
  // and still reads -20; the default stays -9.81 m/s² and now reads -981.
  if (gravitySet_) b2World_->SetGravity(ratio * b2World_->GetGravity());
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->link_.body;
    // The place in units does not change, so the synced position stays valid and SyncBody does not
    // take this for a move of the scene.
    body->SetTransform(ratio * body->GetPosition(), body->GetAngle());
    body->SetLinearVelocity(ratio * body->GetLinearVelocity());
  }
  // Shapes are built again in the new metres; contacts in progress go on.
  for (Collider2D* c : colliders_) {
    Collider2D::Link& link = c->link_;
    // Also clears the shape key, which makes the SyncTransforms below build the fixtures again.
    DestroyFixtures(*c);
    if (link.ownsCarrier) link.carrier->SetTransform(ToMeters(link.carrierPosition), link.carrierAngle);
  }
  SyncTransforms();
}

b2Vec2 Physics2D::ToMeters(Vec2 units) const { return {units.x / unitsPerMeter_, units.y / unitsPerMeter_}; }
Vec2 Physics2D::ToUnits(const b2Vec2& meters) const {
  return {meters.x * unitsPerMeter_, meters.y * unitsPerMeter_};
}
// The linear velocity of the body that carries the fixture; spin at the contact point is not
// included. A static carrier gives zero.
Vec2 Physics2D::VelocityOf(b2Fixture* fixture) const {
  return ToUnits(fixture->GetBody()->GetLinearVelocity());
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) {
    log::Error("IgnoreLayerCollision: layer numbers must be between 0 and 31, not " + std::to_string(layerA) +
               " and " + std::to_string(layerB));
    return;
  }
  // An unchanged setting returns here, which spares the refiltering of every collider on the two
  // layers.
  if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
  const auto a = static_cast<std::size_t>(layerA);
  const auto b = static_cast<std::size_t>(layerB);
  if (ignore) {
    // Both rows are written to keep the matrix symmetric: ShouldCollide asks in whichever order
    // Box2D passes the fixtures.
    ignoreMatrix_[a] |= Layers::Mask(layerB);
    ignoreMatrix_[b] |= Layers::Mask(layerA);
  } else {
    ignoreMatrix_[a] &= ~Layers::Mask(layerB);
    ignoreMatrix_[b] &= ~Layers::Mask(layerA);
  }
  for (Collider2D* c : colliders_) {
    if (c->link_.layer == layerA || c->link_.layer == layerB) Refilter(*c);
  }
}

void Physics2D::Refilter(Collider2D& collider) {
  Collider2D::Link& link = collider.link_;
  if (link.fixtures.empty()) return;
  for (b2Fixture* f : link.fixtures) f->Refilter();
  // Box2D pairs refiltered shapes only after the next step's motion; putting the carrier where it
  // stands makes it look for them at the start of that step, so a pair allowed again touches then.
  link.carrier->SetTransform(link.carrier->GetPosition(), link.carrier->GetAngle());
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
  // Only layerA is used as an array index and needs the check; Mask gives 0 for a layerB out of
  // range, so the answer is false.
  if (layerA < 0 || layerA >= Layers::kCount) return false;
  return (ignoreMatrix_[static_cast<std::size_t>(layerA)] & Layers::Mask(layerB)) != 0;
}

// ---- registration ----

void Physics2D::AddCollider(Collider2D& collider) {
  Collider2D::Link& link = collider.link_;
  // Registering twice does nothing. The fixtures are not made here but at the next sync, when the
  // object's placement is read.
  if (link.physics != nullptr) return;
  link.physics = this;
  // Given once and kept through disabling and enabling, so the order of messages and query results
  // does not change. 0 means none yet, which is also how a copied collider starts.
  if (link.serial == 0) link.serial = ++nextSerial_;
  colliders_.push_back(&collider);
}

void Physics2D::RemoveCollider(Collider2D& collider) {
  if (collider.link_.physics != this) return;
  // Before the carrier is released, because the fixtures belong to it and ReleaseCarrier clears
  // the pointers that DestroyFixtures needs.
  DestroyFixtures(collider);
  ReleaseCarrier(collider);
  std::erase(colliders_, &collider);
  collider.link_.physics = nullptr;
  collider.link_.owner = nullptr;
}

void Physics2D::AddBody(Rigidbody2D& body) {
  Rigidbody2D::Link& link = body.link_;
  if (link.physics != nullptr) return;
  const Rigidbody2D::Settings& s = body.settings_;
  Placement placement = PlacementOf(body.transform());
  if (!Finite(placement.origin) || !std::isfinite(placement.angle))
    placement = {};  // synced once it is sound
  b2BodyDef def;
  def.type = s.bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
             : s.bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody;
  def.position = ToMeters(placement.origin);
  def.angle = placement.angle;
  // Settings hold units and degrees, Box2D works in metres and radians.
  def.linearVelocity = ToMeters(s.velocity);
  def.angularVelocity = s.angularVelocity * kDeg2Rad;
  def.linearDamping = s.linearDrag;
  def.angularDamping = s.angularDrag;
  def.gravityScale = s.gravityScale;
  def.fixedRotation = s.freezeRotation;
  link.physics = this;
  link.body = b2World_->CreateBody(&def);
  BodiesChanged();
  ApplyMass(body);
  link.syncedPosition = placement.origin;
  link.syncedAngle = placement.angle;
  // A move asked for before the body was in the simulation is dropped.
  link.moveTarget.reset();
  bodies_.push_back(&body);
}

void Physics2D::RemoveBody(Rigidbody2D& body) {
  Rigidbody2D::Link& link = body.link_;
  if (link.physics != this) return;
  // Keep what the simulation knew, so the body starts from it when enabled again.
  body.settings_.velocity = ToUnits(link.body->GetLinearVelocity());
  body.settings_.angularVelocity = link.body->GetAngularVelocity() * kRad2Deg;
  for (Collider2D* c : colliders_) {
    // Only solid colliders ride on the body. Its triggers have carriers of their own and are left
    // for the next sync.
    if (c->link_.body != &body) continue;
    DestroyFixtures(*c);
    // Cleared rather than destroyed: the carrier is the Rigidbody2D's own body, which goes once,
    // below.
    c->link_.carrier = nullptr;
    c->link_.body = nullptr;
  }
  b2World_->DestroyBody(link.body);
  std::erase(bodies_, &body);
  BodiesChanged();
  // Comes last, since DestroyFixtures reaches this link through ApplyMass and needs its body still
  // set.
  link = Rigidbody2D::Link{};
}

// Removes the collider's shapes but keeps its carrier. Destroying a touching fixture makes Box2D
// call EndContact at once, and the emptied key forces a rebuild at the next sync.
void Physics2D::DestroyFixtures(Collider2D& collider) {
  Collider2D::Link& link = collider.link_;
  for (b2Fixture* f : link.fixtures) link.carrier->DestroyFixture(f);
  const bool removed = !link.fixtures.empty();
  link.fixtures.clear();
  link.shapeKey.clear();
  // The remaining shapes must carry the body's full mass again. With nothing removed the mass is
  // still right.
  if (removed && link.body != nullptr) ApplyMass(*link.body);
}

void Physics2D::ReleaseCarrier(Collider2D& collider) {
  Collider2D::Link& link = collider.link_;
  // Only a carrier made by SyncCollider is destroyed; a Rigidbody2D's body belongs to that
  // component and is just let go.
  if (link.ownsCarrier && link.carrier != nullptr) b2World_->DestroyBody(link.carrier);
  link.carrier = nullptr;
  link.ownsCarrier = false;
  link.body = nullptr;
}

// Saves a search up the hierarchy for each collider at each sync. The result holds while its stamp
// equals bodyGeneration_; a collider given a new parent resets the stamp to 0.
Rigidbody2D* Physics2D::RigidbodyOf(Collider2D& collider) {
  Collider2D::Link& link = collider.link_;
  if (link.rigidbodyGeneration != bodyGeneration_) {
    link.rigidbody = collider.attachedRigidbody();
    link.rigidbodyGeneration = bodyGeneration_;
  }
  return link.rigidbody;
}

// ---- syncing from the scene ----

void Physics2D::SyncTransforms() {
  // Bodies go first, because SyncCollider places solid shapes relative to the pose their body has
  // now.
  for (Rigidbody2D* body : bodies_) SyncBody(*body);
  for (Collider2D* collider : colliders_) SyncCollider(*collider);
}

void Physics2D::SyncBody(Rigidbody2D& body) {
  Rigidbody2D::Link& link = body.link_;
  const Placement placement = PlacementOf(body.transform());
  // The comparison is with the placement last exchanged, not with Box2D's pose, so only a move
  // made by the scene gets past it. Exact equality works because an untouched chain of transforms
  // gives the same floats again.
  if (placement.origin == link.syncedPosition && placement.angle == link.syncedAngle) return;
  if (!Finite(placement.origin) || !std::isfinite(placement.angle)) return;  // Box2D would abort
  link.body->SetTransform(ToMeters(placement.origin), placement.angle);
  // A sleeping body would otherwise hang where it was put instead of falling.
  if (link.body->GetType() != b2_staticBody) link.body->SetAwake(true);
  link.syncedPosition = placement.origin;
  link.syncedAngle = placement.angle;
}

// Brings one collider's carrier, filter data and fixtures in line with the scene. It picks the
// carrier first, since the geometry is expressed in that body's frame, and rebuilds fixtures only
// when their key has changed.
void Physics2D::SyncCollider(Collider2D& collider) {
  Collider2D::Link& link = collider.link_;
  Object& object = collider.object();
  Rigidbody2D* rb = RigidbodyOf(collider);
  if (rb != nullptr && rb->link_.body == nullptr) {
    // The body is switched off, and its colliders with it.
    DestroyFixtures(collider);
    ReleaseCarrier(collider);
    return;
  }
  const bool sensor = collider.isTrigger;
  const void* owner = rb != nullptr ? static_cast<const void*>(rb) : static_cast<const void*>(&object);
  const Placement placement = PlacementOf(object.transform());
  if (!Finite(placement.origin) || !Finite(placement.ex) || !Finite(placement.ey)) {
    DestroyFixtures(collider);  // a broken transform must not abort the game inside Box2D
    return;
  }

  // Solid shapes ride on their body; triggers and shapes without a body get a carrier of their
  // own (dynamic for triggers, so Box2D reports them against static and kinematic shapes too).
  if (!sensor && rb != nullptr) {
    // The collider was a trigger, had no body, or rode on another one. Fixtures cannot move
    // between Box2D bodies, so they are dropped here and made again below.
    if (link.ownsCarrier || link.carrier != rb->link_.body) {
      DestroyFixtures(collider);
      ReleaseCarrier(collider);
      link.carrier = rb->link_.body;
      link.body = rb;
    }
  } else {
    const b2BodyType type = sensor ? b2_dynamicBody : b2_staticBody;
    // Switching isTrigger on a shape without a body changes the type needed, so the old carrier is
    // replaced.
    if (!link.ownsCarrier || link.carrier->GetType() != type) {
      DestroyFixtures(collider);
      ReleaseCarrier(collider);
      b2BodyDef def;
      def.type = type;
      def.position = ToMeters(placement.origin);
      def.angle = placement.angle;
      def.gravityScale = 0;
      def.fixedRotation = true;
      // Box2D stops updating contacts between bodies that are asleep or static; an awake trigger
      // carrier keeps its contacts current.
      def.allowSleep = false;
      link.carrier = b2World_->CreateBody(&def);
      link.ownsCarrier = true;
      link.carrierPosition = placement.origin;
      link.carrierAngle = placement.angle;
    } else if (!(placement.origin == link.carrierPosition) || placement.angle != link.carrierAngle) {
      link.carrier->SetTransform(ToMeters(placement.origin), placement.angle);
      link.carrierPosition = placement.origin;
      link.carrierAngle = placement.angle;
    }
  }

  // Set before the fixtures are made below, because ShouldCollide reads layer and owner through
  // them. Fixtures that already exist must be filtered again.
  if (link.layer != object.layer || link.owner != owner) {
    link.layer = object.layer;
    link.owner = owner;
    Refilter(collider);
  }

  // The outline in the carrier's frame, in metres: its pose is the object's own for an own
  // carrier, the body's otherwise.
  Impl& im = *impl_;
  im.outline.points.clear();
  im.outline.radius = 0;
  im.outline.circle = false;
  collider.GetOutline(im.outline);
  Vec2 shift{};
  float angle = placement.angle;
  if (!link.ownsCarrier) {
    // From the body to the collider's object. With the body at (10, 0) turned 90 degrees, the
    // object at (10, 2) and one unit per metre, the shift (0, 2) turns by -90 degrees into (2, 0)
    // in the body's frame.
    shift = placement.origin - ToUnits(link.carrier->GetPosition());
    angle = link.carrier->GetAngle();
  }
  const float c = std::cos(-angle);
  const float s = std::sin(-angle);
  im.local.clear();
  // The largest coordinate met, in metres. It widens the tolerance below, as float rounding grows
  // with the size of the numbers.
  float extent = shift.Length() / unitsPerMeter_;
  for (const Vec2 p : im.outline.points) {
    if (!Finite(p)) continue;
    const Vec2 world = (shift + placement.ex * p.x + placement.ey * p.y) / unitsPerMeter_;
    im.local.push_back(Rotate(world, c, s));
    extent = std::max({extent, std::abs(world.x), std::abs(world.y)});
  }
  // A circle cannot become an ellipse, so the longer axis counts: radius 0.5 under scale (2, 1)
  // becomes 1.
  float radius = im.outline.radius * std::max(placement.ex.Length(), placement.ey.Length()) / unitsPerMeter_;
  if (!std::isfinite(radius)) radius = 0;

  im.key.clear();
  im.key.push_back(im.outline.circle ? 1.f : 0.f);
  im.key.push_back(sensor ? 1.f : 0.f);
  im.key.push_back(collider.material.friction);
  im.key.push_back(collider.material.bounciness);
  im.key.push_back(radius);
  for (const Vec2 p : im.local) {
    im.key.push_back(p.x);
    im.key.push_back(p.y);
  }
  // Tolerant, so the rounding of a body's pose against its transform does not rebuild shapes.
  const float tolerance = 1e-5f * (1 + extent + radius);
  // The usual way out for a shape that has not changed. Keeping the fixtures also keeps their
  // contacts. A shape 4 metres in extent may drift by 1e-5 * 5 = 0.00005 per entry before it is
  // rebuilt.
  if (!link.shapeKey.empty() && SameKey(im.key, link.shapeKey, tolerance)) return;

  DestroyFixtures(collider);
  // Stored before the checks that may refuse the shape, so a degenerate outline is not tried again
  // at every sync. Swapping lets both vectors keep their memory.
  link.shapeKey.swap(im.key);

  b2FixtureDef def;
  def.isSensor = sensor;
  // Density only sets how the shapes share the mass in proportion to their area; ApplyMass then
  // scales the total to the body's setting.
  def.density = link.body != nullptr ? 1.f : 0.f;
  def.friction = collider.material.friction;
  def.restitution = collider.material.bounciness;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  if (im.outline.circle) {
    if (im.local.empty() || !(radius > kWeldDistance)) return;
    b2CircleShape shape;
    shape.m_p = {im.local.front().x, im.local.front().y};
    shape.m_radius = radius;
    def.shape = &shape;
    link.fixtures.push_back(link.carrier->CreateFixture(&def));
  } else {
    Weld(im.local, im.welded);
    // The absolute value lets clockwise outlines pass; the order is put right by Triangulate and
    // ConvexHull.
    if (im.welded.size() < 3 || std::abs(SignedArea(im.welded)) <= kMinArea) return;
    im.pieces.clear();
    if (im.welded.size() <= b2_maxPolygonVertices && IsConvex(im.welded)) {
      im.pieces.push_back(im.welded);
    } else {
      Triangulate(im.welded, im.pieces);
    }
    for (const auto& piece : im.pieces) {
      ConvexHull(piece, im.hull);
      // No absolute value is needed here: the hull runs counterclockwise, so a sound one has a
      // positive area. Refusing one piece still leaves the others.
      if (im.hull.size() < 3 || im.hull.size() > b2_maxPolygonVertices || SignedArea(im.hull) <= kMinArea)
        continue;
      b2Vec2 vertices[b2_maxPolygonVertices];
      for (std::size_t i = 0; i < im.hull.size(); ++i) vertices[i] = {im.hull[i].x, im.hull[i].y};
      b2PolygonShape shape;
      shape.Set(vertices, static_cast<int32>(im.hull.size()));
      def.shape = &shape;
      // Box2D copies the shape, so the local `shape` and `vertices` may go out of scope.
      link.fixtures.push_back(link.carrier->CreateFixture(&def));
    }
  }
  if (link.body != nullptr) ApplyMass(*link.body);
}

// Gives a dynamic body exactly the mass in its settings, whatever its shapes add up to, while its
// shapes decide the centre and the spread. It must run after every change of the fixtures.
void Physics2D::ApplyMass(Rigidbody2D& body) {
  Rigidbody2D::Link& link = body.link_;
  if (link.body->GetType() != b2_dynamicBody) return;
  link.body->ResetMassData();
  b2MassData data;
  link.body->GetMassData(&data);
  const float mass = body.settings_.mass;
  const float centerSquared = b2Dot(data.center, data.center);
  // Box2D reports inertia about the body's origin; taking off mass times squared distance leaves
  // the inertia about the centre of mass, the part that scales with the mass.
  const float inertiaAtCenter = data.I - data.mass * centerSquared;
  if (data.mass > 0 && inertiaAtCenter > 0) {
    // Shapes of mass 2 with their centre 1 metre off and I = 3 have 3 - 2 = 1 about the centre.
    // For a set mass of 4 that gives 1 * (4 / 2) + 4 * 1 = 6.
    data.I = inertiaAtCenter * (mass / data.mass) + mass * centerSquared;
  } else {
    // No shape to spread the mass: a disc of unit radius.
    data.center.SetZero();
    data.I = 0.5f * mass;
  }
  data.mass = mass;
  link.body->SetMassData(&data);
}

// ---- the step ----

void Physics2D::Step() {
  const float dt = world_.clock().fixedDeltaTime;
  if (!(dt > 0)) return;
  // The order matters: moves start from synced poses, and contacts go out after the write-back, so
  // handlers see the transforms this step produced.
  SyncTransforms();
  BeginMoves(dt);
  b2World_->Step(dt, kVelocityIterations, kPositionIterations);
  EndMovesAndWriteBack();
  DeliverContacts();
}

void Physics2D::BeginMoves(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    Rigidbody2D::Link& link = rb->link_;
    b2Body* body = link.body;
    // Taken before a static body is placed below, so EndMovesAndWriteBack sees that jump as a
    // change and passes it on to the transform.
    link.stepStartPosition = ToUnits(body->GetPosition());
    link.stepStartAngle = body->GetAngle();
    if (!link.moveTarget) continue;
    const Vec2 target = *link.moveTarget;
    // A target serves one step only, and a target that is not finite is used up as well.
    link.moveTarget.reset();
    if (!Finite(target)) continue;
    // Box2D never moves a static body by velocity, so it is put at the target directly.
    if (body->GetType() == b2_staticBody) {
      body->SetTransform(ToMeters(target), body->GetAngle());
      continue;
    }
    // The velocity that covers the distance in this one step; gravity and drag stay out of it.
    link.savedVelocity = ToUnits(body->GetLinearVelocity());
    link.moving = true;
    body->SetGravityScale(0);
    body->SetLinearDamping(0);
    body->SetAwake(true);
    // Going from x = 1 to x = 3 in a step of 0.02 seconds takes 100 units a second. Since the body
    // travels instead of jumping, it can still be stopped by what lies in between.
    body->SetLinearVelocity(ToMeters((target - link.stepStartPosition) / dt));
  }
}

void Physics2D::EndMovesAndWriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    Rigidbody2D::Link& link = rb->link_;
    b2Body* body = link.body;
    // The velocity of the move lasted for one step only; the body goes on with the one it had
    // before, and with its own gravity and drag.
    if (link.moving) {
      link.moving = false;
      body->SetGravityScale(rb->settings_.gravityScale);
      body->SetLinearDamping(rb->settings_.linearDrag);
      body->SetLinearVelocity(ToMeters(link.savedVelocity));
    }
    const Vec2 position = ToUnits(body->GetPosition());
    const float angle = body->GetAngle();
    // A body that did not move leaves its transform untouched, so rounding in the unit conversion
    // cannot creep into a resting object.
    if (position == link.stepStartPosition && angle == link.stepStartAngle) continue;
    Transform& t = rb->transform();
    const Vec3 before = t.position();
    t.SetPosition({position.x, position.y, before.z});
    if (angle != link.stepStartAngle) {
      // Only the change of angle is applied, because the transform may also be tilted about other
      // axes, which a 2D angle cannot express.
      const float turn = (angle - link.stepStartAngle) * kRad2Deg;
      const Vec3 euler = t.localEulerAngles();
      if (t.parent() == nullptr && euler.x == 0 && euler.y == 0) {
        t.SetLocalEulerAngles({euler.x, euler.y, euler.z + turn});  // keeps the angles as set
      } else {
        // Multiplying from the left turns about the world's z axis, whatever the parent's rotation
        // or the object's tilt.
        t.SetRotation(Quat::Euler({0, 0, turn}) * t.rotation());
      }
    }
    // Read back from the transform rather than taken from the body, so that the next SyncBody does
    // not mistake this write for a move by the scene.
    const Placement placement = PlacementOf(t);
    link.syncedPosition = placement.origin;
    link.syncedAngle = placement.angle;
  }
}

// ---- contacts ----

void Physics2D::DeliverContacts() {
  auto& pairs = impl_->pairs;
  // Contacts that began in this step, in the order of their colliders' age rather than Box2D's.
  std::stable_sort(pairs.begin() + static_cast<std::ptrdiff_t>(impl_->delivered), pairs.end(),
                   [](const auto& x, const auto& y) { return x->key < y->key; });
  for (auto& p : pairs) {
    // Decided for all pairs before any handler runs, so what one handler does cannot turn another
    // pair's Enter into a Stay.
    p->pending = p->touching > 0 ? (p->reported ? kStay : kEnter) : (p->reported ? kExit : kNone);
  }
  // Handlers may switch colliders off (ending contacts) but cannot add pairs: those begin only
  // inside the simulation step. So the list can be walked by index.
  for (const int kind : {kExit, kEnter, kStay}) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (pairs[i]->pending == kind) SendPair(*pairs[i], kind);
    }
  }
  // Contacts ended by those handlers.
  for (bool again = true; again;) {
    // Repeats until a pass finds nothing, since an Exit handler may end further contacts. It comes
    // to an end because SendPair clears `reported` on each Exit.
    again = false;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (pairs[i]->reported && pairs[i]->touching == 0) {
        SendPair(*pairs[i], kExit);
        again = true;
      }
    }
  }
  // Pairs are dropped only now, after all handlers have run; erasing during the walks above would
  // shift the indices.
  std::erase_if(pairs, [&](const std::unique_ptr<ContactPair>& p) {
    if (p->touching > 0 || p->reported) return false;
    impl_->index.erase(p->key);
    return true;
  });
  impl_->delivered = pairs.size();
}

void Physics2D::SendPair(ContactPair& pair, int kind) {
  // The state changes before anything is sent. If an Enter handler ends this very contact, the
  // pair already counts as reported and gets its Exit in the same delivery.
  if (kind == kExit) {
    pair.reported = false;
  } else if (pair.touching == 0) {
    // An earlier handler ended the contact, so its Enter or Stay is no longer true and is left
    // out.
    return;
  } else if (kind == kEnter) {
    pair.reported = true;
  }
  if (pair.a.IsNone() || pair.b.IsNone()) return;
  const std::string_view name = MessageName(pair.trigger, kind);

  auto fill = [&](Collision2D& record, Collider2D& own, Collider2D& other, bool ownIsA) {
    record.collider = &other;
    record.rigidbody = RigidbodyOf(other);
    record.ownCollider = &own;
    record.ownRigidbody = RigidbodyOf(own);
    record.contacts.clear();
    record.relativeVelocity = {};
    if (kind == kExit) return;
    for (b2Contact* contact : pair.contacts) {
      if (!contact->IsTouching()) continue;
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      const bool ownIsFixtureA = ColliderOf(contact->GetFixtureA()) == &own;
      // Box2D's normal points from fixture A to fixture B and the record's points toward the
      // receiver, so it flips when the receiver is A. A box as fixture A on a floor gets (0, -1)
      // from Box2D and (0, 1) in its record.
      const Vec2 normal = ownIsFixtureA ? -FromB2(manifold.normal) : FromB2(manifold.normal);
      for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        record.contacts.push_back(
            {ToUnits(manifold.points[i]), normal, manifold.separations[i] * unitsPerMeter_});
      }
    }
    if (kind == kEnter) {
      // beginVelocity is b's minus a's, which already is the other's minus the receiver's when the
      // receiver is a.
      record.relativeVelocity = ownIsA ? pair.beginVelocity : -pair.beginVelocity;
    } else if (!pair.contacts.empty()) {
      b2Contact* contact = pair.contacts.front();
      const Vec2 va = VelocityOf(contact->GetFixtureA());
      const Vec2 vb = VelocityOf(contact->GetFixtureB());
      const bool ownIsFixtureA = ColliderOf(contact->GetFixtureA()) == &own;
      record.relativeVelocity = ownIsFixtureA ? vb - va : va - vb;
    }
  };

  // One side, then the other; a handler may have destroyed either party in between.
  for (int side = 0; side < 2; ++side) {
    // Looked up again for each side, as the first side's handler may have destroyed a collider;
    // the second message is then not sent.
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    Collider2D& own = side == 0 ? *a : *b;
    Collider2D& other = side == 0 ? *b : *a;
    Object& target = own.object();
    if (!target.activeInHierarchy() || !AnyReceiver(target, name)) continue;
    if (pair.trigger) {
      SendMessage(target, name, MessageArg{static_cast<Component*>(&other)},
                  SendMessageOptions::DontRequireReceiver);
    } else {
      Collision2D& record = side == 0 ? pair.forA : pair.forB;
      fill(record, own, other, side == 0);
      SendMessage(target, name, MessageArg{static_cast<const Collision2D*>(&record)},
                  SendMessageOptions::DontRequireReceiver);
    }
  }
}

// ---- queries ----

bool Physics2D::Overlaps(Collider2D& collider, Vec2 point) const {
  // Tests the fixtures as last synced; Collider2D::OverlapPoint syncs before it calls this. One
  // hit piece of a concave polygon is enough.
  return std::any_of(collider.link_.fixtures.begin(), collider.link_.fixtures.end(),
                     [&](b2Fixture* f) { return f->TestPoint(ToMeters(point)); });
}

// Adds the colliders on the masked layers that contain the point, oldest first. It does not sync
// by itself, so callers must have done so.
void Physics2D::CollectOverlaps(Vec2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out) {
  struct Query final : b2QueryCallback {
    b2Vec2 point;
    std::uint32_t mask;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* c = ColliderOf(fixture);
      // The box query only finds candidates by their bounds; TestPoint decides. Returning true
      // asks Box2D for the next one.
      if ((Layers::Mask(c->link_.layer) & mask) == 0 || !fixture->TestPoint(point)) return true;
      // A point on the seam between two pieces of a concave polygon hits both, but the collider is
      // listed once.
      if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
      return true;
    }
  };
  Query query;
  query.point = ToMeters(point);
  query.mask = layerMask;
  query.out = &out;
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(kWeldDistance, kWeldDistance);  // metres
  box.upperBound = query.point + b2Vec2(kWeldDistance, kWeldDistance);
  b2World_->QueryAABB(&query, box);
  std::sort(out.begin(), out.end(),
            [](const Collider2D* x, const Collider2D* y) { return x->link_.serial < y->link_.serial; });
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
  std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
  // The first entry has the lowest serial, so among overlapping colliders the one registered first
  // wins.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask) {
  SyncTransforms();
  std::vector<Collider2D*> out;
  CollectOverlaps(point, layerMask, out);
  return out;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               std::uint32_t layerMask) {
  std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, layerMask);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                std::uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  const float length = direction.Length();
  // Written as negations so that NaN is refused too. An infinite distance passes and is cut to
  // kMaxRayLength below.
  if (!(length > 0) || !(distance >= 0)) return hits;
  SyncTransforms();
  const Vec2 unit = direction / length;
  const float reach = std::min(distance, kMaxRayLength);

  std::vector<Collider2D*> inside;
  CollectOverlaps(origin, layerMask, inside);
  // Colliders that contain the origin count as hit at distance 0, with a normal facing back along
  // the ray.
  for (Collider2D* c : inside) hits.push_back({c, RigidbodyOf(*c), origin, -unit, 0, 0});

  if (reach > 0) {
    struct Ray final : b2RayCastCallback {
      const Physics2D* physics;
      std::uint32_t mask;
      float reach;
      const std::vector<Collider2D*>* inside;
      std::vector<RaycastHit2D>* hits;
      std::size_t firstRayHit;
      float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                          float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        // Box2D takes -1 as "ignore this fixture" and 1 as "go on with the full ray". The ray is
        // never shortened, because hits behind the nearest are wanted too.
        if ((Layers::Mask(c->link_.layer) & mask) == 0) return -1;
        // Already reported at distance 0. Without this, a ray starting in one piece of a concave
        // polygon could hit the next piece and list the collider twice.
        if (std::find(inside->begin(), inside->end(), c) != inside->end()) return -1;
        // Since `direction` was normalised, a fraction of 0.25 on a reach of 20 is a distance of 5
        // units.
        const float d = fraction * reach;
        // A concave polygon is several fixtures: keep the nearest hit of each collider.
        for (std::size_t i = firstRayHit; i < hits->size(); ++i) {
          RaycastHit2D& h = (*hits)[i];
          if (h.collider != c) continue;
          if (d < h.distance) h = {c, nullptr, physics->ToUnits(point), FromB2(normal), d, fraction};
          return 1;
        }
        hits->push_back({c, nullptr, physics->ToUnits(point), FromB2(normal), d, fraction});
        return 1;
      }
    };
    Ray ray;
    ray.physics = this;
    ray.mask = layerMask;
    ray.reach = reach;
    ray.inside = &inside;
    ray.hits = &hits;
    ray.firstRayHit = hits.size();
    b2World_->RayCast(&ray, ToMeters(origin), ToMeters(origin + unit * reach));
    // Filled in after the cast, because the callback holds a const Physics2D and RigidbodyOf,
    // which updates its cache, is not const.
    for (std::size_t i = ray.firstRayHit; i < hits.size(); ++i)
      hits[i].rigidbody = RigidbodyOf(*hits[i].collider);
  }
  // Box2D reports hits in no particular order. Equal distances, such as several colliders around
  // the origin, go by age, so the result is the same each time.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->link_.serial < y.collider->link_.serial;
  });
  return hits;
}

}  // namespace engine
