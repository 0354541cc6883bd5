#pragma once
// Scene objects: a name, a transform, an ordered list of components and of children, an active
// flag, a layer and a tag. Objects are created by a world or a parent and destroyed through the
// world (deferred to the end of the frame); hold them by Handle<Object> across frames.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
class World;

class Object final : public Entity {
 public:
  Object(World& world, std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }
  Handle<Object> handle() { return Handle<Object>(this); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer = 0;
  std::string tag = "Untagged";

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  Object& AddChild(std::string name);
  // Keeps the world pose by default; UI rectangles pass false to keep their local placement.
  void SetParent(Object* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by a path of names separated by "/", active or not.
  Object* Find(std::string_view path) const;
  // Path of names from the scene root, e.g. "UI Root/Intro/ButtonStart".
  std::string Path() const;
  bool IsChildOf(const Object& ancestor) const;
  template <class F>
  void ForEachChild(F&& f) const {
    for (const auto& c : children_) f(*c);
  }

  // Activation.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  void AddComponent(std::unique_ptr<Component> component) { Attach(std::move(component)); }
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component& component(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroying_) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroying_) out.push_back(t);
    }
    return out;
  }
  // The first on this object or the nearest ancestor (active or not).
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  // Every one on this object and its descendants, in hierarchy order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& c : children_) {
      if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  bool destroying() const { return destroying_; }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  void SetSceneRecursive(Scene* scene);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroying_) out.push_back(t);
    }
    for (const auto& c : children_) c->CollectInChildren<T>(out, includeInactive);
  }

  World* world_;
  Scene* scene_ = nullptr;
  std::string name_;
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroying_ = false;
};

// Remaps the handles of components copied from a template, so that references into the copied
// subtree point to the copy's counterparts; references outside it stay as they were.
class ReferenceVisitor {
 public:
  virtual ~ReferenceVisitor() = default;
  template <class T>
  void operator()(Handle<T>& handle) {
    if (Entity* e = Remap(handle.RawSlot(), handle.RawGeneration())) handle = Handle<T>(dynamic_cast<T*>(e));
  }
  template <class T>
  void operator()(std::vector<Handle<T>>& handles) {
    for (auto& h : handles) (*this)(h);
  }

 protected:
  virtual Entity* Remap(std::uint32_t slot, std::uint32_t generation) = 0;
};

}  // namespace engine
