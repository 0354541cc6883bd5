#pragma once
// Helpers on scene objects and components: add a copy of a template (or an empty object) as a reset
// child on the parent's layer, set a layer or tag through a subtree, switch colliders and renderers,
// and get or add a component.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

struct SceneObjectExtensions {
  // A copy of the template. With a parent it goes under it with its transform reset (position zero,
  // no rotation, scale one) and the parent's layer on it and all its descendants, before its creation
  // hooks run; without one it is a root with its transform as copied. None without a template.
  static engine::Object* AddChild(engine::Object* parent, const engine::Object* original);
  // The same for a template built by code; without a parent it is built as a root of the current world.
  static engine::Object* AddChild(engine::Object* parent, const engine::Prefab& prefab);
  // A new empty object of that name, placed the same way.
  static engine::Object* AddChild(engine::Object* parent, std::string name);

  // The object and every descendant at every depth.
  static void SetLayerRecursively(engine::Object& object, int layer);
  // The object and its direct children only.
  static void SetTagRecursively(engine::Object& object, std::string_view tag);
  // Every 3D collider, 2D collider or sprite renderer on the object and its descendants (inactive ones
  // too when asked).
  static void SetCollisionRecursively(engine::Object& object, bool enabled, bool includeInactive = false);
  static void SetCollision2DRecursively(engine::Object& object, bool enabled, bool includeInactive = false);
  static void SetRendererRecursively(engine::Object& object, bool enabled, bool includeInactive = false);

  template <class T>
  static T& GetOrAddComponent(engine::Object& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
  }

  // Depth first, the object before its children: for every object of the subtree whose tag matches,
  // its component of type T, or nullptr when it has none.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenWithTag(engine::Object& object, std::string_view tag) {
    std::vector<T*> out;
    Collect<T>(object, tag, out);
    return out;
  }

 private:
  template <class T>
  static void Collect(engine::Object& object, std::string_view tag, std::vector<T*>& out) {
    if (object.tag == tag) out.push_back(object.GetComponent<T>());
    object.ForEachChild([&](engine::Object& child) { Collect<T>(child, tag, out); });
  }
};

// The same helpers for a component, acting on its scene object.
struct ComponentExtensions {
  template <class T>
  static T& GetOrAddComponent(engine::Component& component) {
    return SceneObjectExtensions::GetOrAddComponent<T>(component.object());
  }
  template <class T>
  static std::vector<T*> GetComponentsInChildrenWithTag(engine::Component& component, std::string_view tag) {
    return SceneObjectExtensions::GetComponentsInChildrenWithTag<T>(component.object(), tag);
  }
};
