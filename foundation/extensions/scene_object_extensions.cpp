/*
 * Adds copies or new objects to a scene, and sets layers, tags and enabled states through a
 * subtree. The AddChild overloads differ in where they get the world, then share PlaceUnder when
 * there is a parent, which resets the transform and passes the parent's layer down through
 * SetLayerRecursively. The collider and renderer switches share one template that differs only in
 * component type.
 */
#include "foundation/extensions/scene_object_extensions.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/extensions/transform_extensions.h"

namespace {

// The child is already under the parent.
void PlaceUnder(engine::Object& child, engine::Object& parent) {
  TransformExtensions::Reset(child.transform());
  // The whole subtree is set because a copied template can bring descendants with layers of their
  // own.
  SceneObjectExtensions::SetLayerRecursively(child, parent.layer);
}

template <class T>
void SetEnabledRecursively(engine::Object& object, bool enabled, bool includeInactive) {
  // Only the components are switched; the active state of the objects is left as it is.
  for (T* c : object.GetComponentsInChildren<T>(includeInactive)) c->SetEnabled(enabled);
}

}  // namespace

engine::Object* SceneObjectExtensions::AddChild(engine::Object* parent, const engine::Object* original) {
  if (original == nullptr) return nullptr;
  // The template's own world makes the copy, so this overload works without a parent or a current
  // world.
  engine::World& world = original->world();
  // The scope must open before Instantiate and last past PlaceUnder, so that creation hooks see
  // the final transform and layer.
  engine::World::BuildScope scope(world);
  engine::Object& copy = world.Instantiate(*original, parent);
  if (parent != nullptr) PlaceUnder(copy, *parent);
  return &copy;
}

engine::Object* SceneObjectExtensions::AddChild(engine::Object* parent, const engine::Prefab& prefab) {
  // A prefab is not asked for a world here, so the parent supplies it, or else the current world;
  // with neither, nothing is built.
  engine::World* world = parent != nullptr ? &parent->world() : engine::World::Current();
  if (world == nullptr) return nullptr;
  engine::World::BuildScope scope(*world);
  engine::Object& copy = world->Instantiate(prefab, parent);
  if (parent != nullptr) PlaceUnder(copy, *parent);
  return &copy;
}

engine::Object* SceneObjectExtensions::AddChild(engine::Object* parent, std::string name) {
  if (parent == nullptr) {
    engine::World* world = engine::World::Current();
    return world != nullptr ? &world->CreateObject(std::move(name)) : nullptr;
  }
  engine::Object& child = parent->AddChild(std::move(name));
  PlaceUnder(child, *parent);
  return &child;
}

void SceneObjectExtensions::SetLayerRecursively(engine::Object& object, int layer) {
  object.layer = layer;
  // The recursion ends at objects without children.
  object.ForEachChild([&](engine::Object& child) { SetLayerRecursively(child, layer); });
}

void SceneObjectExtensions::SetTagRecursively(engine::Object& object, std::string_view tag) {
  object.tag = std::string(tag);
  // The lambda sets the tag without recursing, so grandchildren keep theirs.
  object.ForEachChild([&](engine::Object& child) { child.tag = std::string(tag); });
}

void SceneObjectExtensions::SetCollisionRecursively(engine::Object& object, bool enabled,
                                                    bool includeInactive) {
  SetEnabledRecursively<engine::Collider>(object, enabled, includeInactive);
}

void SceneObjectExtensions::SetCollision2DRecursively(engine::Object& object, bool enabled,
                                                      bool includeInactive) {
  SetEnabledRecursively<engine::Collider2D>(object, enabled, includeInactive);
}

void SceneObjectExtensions::SetRendererRecursively(engine::Object& object, bool enabled,
                                                   bool includeInactive) {
  SetEnabledRecursively<engine::SpriteRenderer>(object, enabled, includeInactive);
}
