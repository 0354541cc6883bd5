#pragma once
// The object a pool copies its members from: a scene object (copied with its subtree) or a prefab
// (built anew each time). Either may be missing, and a scene object may be destroyed meanwhile.

#include <cstddef>
#include <variant>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

class ObjectTemplate {
 public:
  ObjectTemplate() = default;
  ObjectTemplate(std::nullptr_t) {}                         // NOLINT: reads like a null reference
  ObjectTemplate(engine::Object& original);                 // NOLINT: set like any scene reference
  ObjectTemplate(engine::Object* original);                 // NOLINT
  ObjectTemplate(engine::Handle<engine::Object> original);  // NOLINT
  ObjectTemplate(engine::Prefab prefab);                    // NOLINT

  // A live scene object that is not being destroyed, or a prefab with a build function.
  bool Exists() const;
  explicit operator bool() const { return Exists(); }

  // The scene object, or none (also for a prefab).
  engine::Object* object() const;
  // The prefab, or none.
  const engine::Prefab* prefab() const;

  // A copy as a root of the world's active scene: a scene object keeps its world pose and is named
  // with "(Clone)", a prefab gets its builder's pose and name. None when there is nothing to copy.
  // The world is the scene object's own, or `world` (the current one when none) for a prefab.
  engine::Object* Instantiate(engine::World* world = nullptr) const;

  // Lets a copied component that holds a template point into its own copied subtree.
  void VisitReferences(engine::ReferenceVisitor& visitor);

 private:
  std::variant<std::monostate, engine::Handle<engine::Object>, engine::Prefab> source_;
};
