#pragma once
// Scene helper: passes every physics and pointer notification its object hears on to another
// object, by the same name and with the same argument, so a parent hears its children's colliders.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

// Forwarded, a receiver being required: the 2D and 3D trigger contacts ("OnTriggerEnter2D",
// "OnTriggerEnter"... with the other collider), the 2D and 3D collisions ("OnCollisionEnter2D",
// "OnCollisionEnter"... with the collision record), the pointer's press and release ("OnPress" with
// true or false) and entry and exit ("OnHover" with true or false), and "OnBecameVisible" and
// "OnBecameInvisible".
class Proxy : public engine::Cloneable<Proxy, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Proxy";
  std::string_view TypeName() const override { return kTypeName; }

  Proxy() = default;
  Proxy(const Proxy& other) : Cloneable(other), target(other.target) {}

  // Scene value: where notifications go; none drops them.
  engine::Handle<engine::Object> target;

  engine::Object* Target() const { return target.Get(); }
  void SetTarget(engine::Object* value) { target = value; }

  // Sends `name` with `arg` to the target. A notification that comes back to this proxy while it is
  // passing one on (a target that is its own object, or proxies aimed at each other) is dropped
  // with an error instead of being passed round for ever.
  void Forward(std::string_view name, const engine::MessageArg& arg);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(target); }

 private:
  bool forwarding_ = false;
};
