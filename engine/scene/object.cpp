/*
 * Edits the object tree and keeps its links in step. An object is owned by one unique_ptr, in its
 * parent's children_ or, for a root, in its scene's roots_; parent_ and scene_ are plain back
 * pointers updated with each move. Attaching a component, or a real change of activity in the
 * hierarchy, is passed to the world, which runs the component hooks. SetParent finishes relinking
 * before it lets a hook run, since hooks may look at the tree.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
  // Components first (they may still look at their children), then the children.
  while (!components_.empty()) components_.pop_back();
  children_.clear();
}

// The child takes over scene and layer but not the tag. It has no components yet, so the world
// need not be told.
Object& Object::AddChild(std::string name) {
  auto child = std::make_unique<Object>(*world_, std::move(name));
  Object& ref = *child;
  ref.parent_ = this;
  ref.scene_ = scene_;
  ref.layer = layer;
  children_.push_back(std::move(child));
  return ref;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return !destroying_;
}

// Hooks follow the effective state, not the flag. Under an inactive parent, switching a child on
// gives was = false and now = false: the flag is stored and the hooks wait until the parent is
// activated.
void Object::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was == now) return;
  if (now) {
    world_->OnHierarchyActivated(*this);
  } else {
    world_->OnHierarchyDeactivated(*this);
  }
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The owner must be set first: outside a build scope the next call to the world can run Awake at
  // once.
  ref.object_ = this;
  components_.push_back(std::move(component));
  world_->OnComponentAttached(ref);
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = this; o != nullptr; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

void Object::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_ || destroying_) return;
  // IsChildOf also accepts the object itself, so this refuses self-parenting as well as cycles.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    log::Error("Cannot make '" + name_ + "' a child of its own descendant '" + parent->name() + "'");
    return;
  }
  // The world pose is computed through parent_, so it has to be read before the links change.
  const Vec3 worldPosition = transform_.position();
  const Quat worldRotation = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();
  const bool wasActive = activeInHierarchy();

  std::vector<std::unique_ptr<Object>>& from = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(std::move(self));
    SetSceneRecursive(parent->scene_);
  } else {
    scene_->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    // These setters convert through the new parent, so they must come after the relinking.
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    const Vec3 parentScale = parent != nullptr ? parent->transform_.lossyScale() : Vec3::One();
    // World scale 2 under a parent of scale 4 gives local scale 0.5. An axis on which the parent's
    // scale is 0 gets 0 instead of a division by zero.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    transform_.localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                              div(worldScale.z, parentScale.z)};
  }

  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) {
    if (nowActive) {
      world_->OnHierarchyActivated(*this);
    } else {
      world_->OnHierarchyDeactivated(*this);
    }
  }
  // Handles are gathered for the whole subtree before the first call, because a hook may destroy
  // components that are still to be notified.
  std::vector<Handle<Component>> notify;
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) notify.emplace_back(c.get());
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  for (auto& h : notify) {
    if (Component* c = h.Get(); c != nullptr && c->awakened_) c->OnTransformParentChanged();
  }
}

int Object::GetSiblingIndex() const {
  const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  const int from = GetSiblingIndex();
  // The index is the final position, counted after removal: in A, B, C, D, moving A to 2 gives B,
  // C, A, D. Out of range values go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  std::unique_ptr<Object> self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

// Takes the first child that matches at each level and does not go back to try a sibling of the
// same name. An empty part, as after a trailing slash, matches only a child with an empty name.
Object* Object::Find(std::string_view path) const {
  const Object* current = this;
  std::size_t start = 0;
  while (start <= path.size() && current != nullptr) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string_view part = path.substr(start, slash - start);
    const Object* next = nullptr;
    for (const auto& c : current->children_) {
      if (!c->destroying_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    current = next;
    start = slash + 1;
  }
  return const_cast<Object*>(current);  // NOLINT: a find on a const tree hands out the object
}

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* o = parent_; o != nullptr; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

}  // namespace engine
