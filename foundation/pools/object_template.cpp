/*
 * Holds at most one source, a scene object by handle or a prefab by value, and copies it on
 * request. Questions about the source go through object() and prefab(), which both give null when
 * nothing was set. Instantiate tries the scene object first, then the prefab.
 */
#include "foundation/pools/object_template.h"

#include <utility>

ObjectTemplate::ObjectTemplate(engine::Object& original)
    : source_(engine::Handle<engine::Object>(original)) {}

ObjectTemplate::ObjectTemplate(engine::Object* original) {
  // A null pointer leaves the variant in its empty state, so Exists() is false and Instantiate()
  // gives null.
  if (original != nullptr) source_ = engine::Handle<engine::Object>(original);
}

ObjectTemplate::ObjectTemplate(engine::Handle<engine::Object> original) {
  if (!original.IsNone()) source_ = original;
}

ObjectTemplate::ObjectTemplate(engine::Prefab prefab) : source_(std::move(prefab)) {}

bool ObjectTemplate::Exists() const {
  if (const engine::Prefab* p = prefab()) return static_cast<bool>(p->build);
  return object() != nullptr;
}

engine::Object* ObjectTemplate::object() const {
  const auto* handle = std::get_if<engine::Handle<engine::Object>>(&source_);
  if (handle == nullptr) return nullptr;
  engine::Object* original = handle->Get();
  // One whose destruction is pending is as good as gone: its copies would outlive it half-made.
  return original != nullptr && !original->destroying() ? original : nullptr;
}

const engine::Prefab* ObjectTemplate::prefab() const { return std::get_if<engine::Prefab>(&source_); }

engine::Object* ObjectTemplate::Instantiate(engine::World* world) const {
  // The scene object's own world does the copying, so `world` has no effect on this path.
  if (engine::Object* original = object()) return &original->world().Instantiate(*original);
  const engine::Prefab* p = prefab();
  if (p == nullptr || !p->build) return nullptr;
  if (world == nullptr) world = engine::World::Current();
  if (world == nullptr) return nullptr;
  return &world->Instantiate(*p);
}

void ObjectTemplate::VisitReferences(engine::ReferenceVisitor& visitor) {
  // Passed by reference, so the visitor can repoint the handle itself; a prefab or an empty
  // template has nothing to visit.
  if (auto* handle = std::get_if<engine::Handle<engine::Object>>(&source_)) visitor(*handle);
}
