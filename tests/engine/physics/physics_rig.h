#pragma once
// A world stepped one fixed step per frame, scene pieces (walkers, walls, triggers) and a
// component that writes down every contact notification its object hears.

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/testing/world.h"

namespace physics_test {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::Object;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

inline constexpr float kStep = 0.02f;  // the clock's fixed step: one per frame below

// Laid out in metres (boxes of 1, speeds of a few units a second), so one unit is one metre.
struct Rig {
  engine::testing::World world{kStep};
  Rig() { physics().SetUnitsPerMeter(1); }
  Physics2D& physics() { return world->Service<Physics2D>(); }
};

// Every contact message as "<Message> <other object's name>", in the order heard.
class ContactLog : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  std::vector<Collision2D> collisions;  // copies of the records, in the order heard
  Collider2D* lastOther = nullptr;

  void OnTriggerEnter2D(Collider2D* other) { Note("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D* other) { Note("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D* other) { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const Collision2D* c) { NoteCollision("CollisionEnter", c); }
  void OnCollisionStay2D(const Collision2D* c) { NoteCollision("CollisionStay", c); }
  void OnCollisionExit2D(const Collision2D* c) { NoteCollision("CollisionExit", c); }

  const engine::MessageTable& Messages() const override {
    static const auto table = engine::MessageTable::For<ContactLog>({
        {"OnTriggerEnter2D", &ContactLog::OnTriggerEnter2D},
        {"OnTriggerStay2D", &ContactLog::OnTriggerStay2D},
        {"OnTriggerExit2D", &ContactLog::OnTriggerExit2D},
        {"OnCollisionEnter2D", &ContactLog::OnCollisionEnter2D},
        {"OnCollisionStay2D", &ContactLog::OnCollisionStay2D},
        {"OnCollisionExit2D", &ContactLog::OnCollisionExit2D},
    });
    return table;
  }

  // The log with runs of the same Stay folded into one entry, so sequences read briefly.
  std::vector<std::string> Folded() const {
    std::vector<std::string> out;
    for (const auto& h : heard) {
      if (!out.empty() && out.back() == h && h.find("Stay") != std::string::npos) continue;
      out.push_back(h);
    }
    return out;
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& h : heard) n += h == entry ? 1 : 0;
    return n;
  }

 private:
  void Note(const char* what, Collider2D* other) {
    lastOther = other;
    heard.push_back(std::string(what) + " " + (other != nullptr ? other->object().name() : "<none>"));
  }
  void NoteCollision(const char* what, const Collision2D* c) {
    heard.push_back(std::string(what) + " " +
                    (c != nullptr && c->collider != nullptr ? c->collider->object().name() : "<none>"));
    if (c != nullptr) collisions.push_back(*c);
  }
};

inline Object& Place(Object& o, Vec2 at) {
  o.transform().SetPosition({at.x, at.y, 0});
  return o;
}

// A dynamic body with a box, gravity off, starting at `at` with `velocity`.
inline Object& Walker(Rig& rig, const std::string& name, Vec2 at, Vec2 velocity = {}, Vec2 size = {1, 1}) {
  Object& o = Place(rig.world.CreateObject(name), at);
  o.AddComponent<BoxCollider2D>().size = size;
  auto& body = o.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetVelocity(velocity);
  o.AddComponent<ContactLog>();
  return o;
}

// A box with no body: a wall, or with `trigger` a trigger area.
inline Object& Box(Rig& rig, const std::string& name, Vec2 at, Vec2 size, bool trigger) {
  Object& o = Place(rig.world.CreateObject(name), at);
  auto& box = o.AddComponent<BoxCollider2D>();
  box.size = size;
  box.isTrigger = trigger;
  o.AddComponent<ContactLog>();
  return o;
}

inline ContactLog& LogOf(Object& o) { return *o.GetComponent<ContactLog>(); }
inline Rigidbody2D& BodyOf(Object& o) { return *o.GetComponent<Rigidbody2D>(); }

}  // namespace physics_test
