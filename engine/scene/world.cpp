/*
 * Owns the scenes and drives the life of their components, frame by frame. Creating, copying or
 * loading happens inside a BuildScope, which holds back Awake and OnEnable until the outermost
 * scope closes. Activation puts a component on the update list and queues its Start; deactivation
 * empties its slot there. Step then runs a fixed order: requests and input, fixed steps, starts,
 * updates, scheduler and tweens, late updates, render, end of frame, and last the queued destroys
 * and loads. As hooks can change nearly anything, lists are walked through handles, by index or
 * after being swapped out.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <string>

#include "engine/files/web_request.h"
#include "engine/log/log.h"

namespace engine {
namespace {
World* g_current = nullptr;

// Slot in the high half, generation in the low half: slot 3, generation 2 gives 0x300000002.
// MapVisitor::Remap builds the same key from a raw handle, so the two must change together.
std::uint64_t KeyOf(const Entity& e) {
  return (static_cast<std::uint64_t>(e.EntitySlot()) << 32) | e.EntityGeneration();
}

class MapVisitor final : public ReferenceVisitor {
 public:
  explicit MapVisitor(const std::unordered_map<std::uint64_t, Entity*>& map) : map_(map) {}

 protected:
  Entity* Remap(std::uint32_t slot, std::uint32_t generation) override {
    auto it = map_.find((static_cast<std::uint64_t>(slot) << 32) | generation);
    // Null tells the visitor to leave the handle alone, which is how references out of the copied
    // subtree survive.
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  const std::unordered_map<std::uint64_t, Entity*>& map_;
};

// Parents come before their children, and DestroyNow relies on this for the order of its hooks.
void CollectSubtree(Object& o, std::vector<Object*>& out) {
  out.push_back(&o);
  for (int i = 0; i < o.childCount(); ++i) CollectSubtree(o.child(i), out);
}

}  // namespace

World::World() : scheduler_(clock_) {
  previous_ = g_current;
  g_current = this;
  scenes_.push_back(std::make_unique<Scene>(-1, "DontDestroyOnLoad"));
  keptScene_ = scenes_.back().get();
  keptScene_->loaded_ = true;
  // A start scene, so that CreateObject has somewhere to put objects before the first load.
  scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
  activeScene_ = scenes_.back().get();
  activeScene_->loaded_ = true;
}

World::~World() {
  g_current = this;  // hooks that run during teardown still find their world
  // From here ActivateComponent does nothing, so what teardown hooks create or switch on never
  // wakes.
  tearingDown_ = true;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    while (!(*it)->roots_.empty()) DestroyNow(*(*it)->roots_.back());
  }
  // Services go after the objects, so OnDisable and OnDestroy hooks can still use them, and in
  // reverse order of the list.
  scenes_.clear();
  while (!services_.empty()) services_.pop_back();
  g_current = previous_;
}

World* World::Current() { return g_current; }

// ---- objects ----

Object& World::CreateObject(std::string name) {
  // While a scene builder runs, new roots go into the scene being built, which for an additive
  // load need not be the active one.
  Scene* scene = buildingScene_ != nullptr ? buildingScene_ : activeScene_;
  return CreateObject(std::move(name), *scene);
}

Object& World::CreateObject(std::string name, Scene& scene) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *object;
  ref.scene_ = &scene;
  scene.roots_.push_back(std::move(object));
  return ref;
}

// Copies one object, then its components, then its children, noting each original and its copy in
// the map. Must run inside a BuildScope: Attach then only queues the components, and no Awake sees
// a half-built copy.
Object& World::CloneTree(const Object& original, Object* parent,
                         std::unordered_map<std::uint64_t, Entity*>& map) {
  Object& copy = parent != nullptr ? parent->AddChild(original.name()) : CreateObject(original.name());
  map[KeyOf(original)] = &copy;
  // Set directly, as SetActive would notify the world in the middle of the copy.
  copy.activeSelf_ = original.activeSelf_;
  copy.layer = original.layer;
  copy.tag = original.tag;
  if (parent != nullptr) {
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localEuler_ = original.transform_.localEuler_;
    copy.transform_.localScale_ = original.transform_.localScale_;
  } else {
    // Without a parent the copy takes the original's world pose: a child at x = 5 under a parent
    // at x = 10 gives a root at x = 15.
    copy.transform_.localPosition_ = original.transform_.position();
    copy.transform_.SetRotation(original.transform_.rotation());
    copy.transform_.localScale_ = original.transform_.lossyScale();
  }
  for (const auto& component : original.components_) {
    if (component->destroying_) continue;
    auto clone = component->Clone();
    // A component that cannot be cloned is left out and the copy goes on. It gets no map entry, so
    // handles to it in the copy still point to the original.
    if (!clone) {
      log::Error("Cannot copy a " + std::string(component->TypeName()) + " of '" + original.name() + "'");
      continue;
    }
    map[KeyOf(*component)] = clone.get();
    copy.Attach(std::move(clone));
  }
  for (const auto& child : original.children_) {
    if (!child->destroying_) CloneTree(*child, &copy, map);
  }
  return copy;
}

Object& World::Instantiate(const Object& original, Object* parent) {
  BuildScope scope(*this);
  std::unordered_map<std::uint64_t, Entity*> map;
  Object& copy = CloneTree(original, parent, map);
  copy.SetName(original.name() + "(Clone)");
  MapVisitor visitor(map);
  std::vector<Object*> objects;
  CollectSubtree(copy, objects);
  // A second pass, because a component may refer to an object that was copied after it; the map is
  // complete only now. The scope is still open, so Awake finds the handles already remapped.
  for (Object* o : objects) {
    for (auto& c : o->components_) c->VisitReferences(visitor);
  }
  return copy;
}

Object& World::Instantiate(const Object& original, Vec3 worldPosition, Object* parent) {
  // The inner Instantiate opens a scope of its own, but only this outer one ends the build, so
  // Awake already sees the requested pose.
  BuildScope scope(*this);
  Object& copy = Instantiate(original, parent);
  copy.transform().SetPosition(worldPosition);
  copy.transform().SetRotation(Quat::Identity());
  return copy;
}

Object& World::Instantiate(const Prefab& prefab, Object* parent) {
  BuildScope scope(*this);
  Object& root = parent != nullptr ? parent->AddChild(prefab.name) : CreateObject(prefab.name);
  if (prefab.build) prefab.build(root);
  return root;
}

// Only queues: the object stays usable until ProcessDestroys at the end of a step. The delay runs
// on scaled time, so it stands still at time scale 0. An object queued twice is destroyed once, as
// the second handle then reads as none.
void World::Destroy(Object& object, float delay) {
  if (object.destroying_) return;
  if (delay > 0) {
    timedDestroys_.push_back({Handle<Object>(object), clock_.time + delay});
    return;
  }
  pendingDestroyObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  pendingDestroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(Object& object) { DestroyNow(object); }

// Runs all OnDisable hooks of the subtree before the first OnDestroy, so components being
// destroyed can still reach each other, and frees memory last.
void World::DestroyNow(Object& o) {
  if (o.destroying_) return;
  std::vector<Object*> subtree;
  CollectSubtree(o, subtree);
  // Handles, because a hook may free part of the subtree while it is being walked.
  std::vector<Handle<Object>> handles(subtree.begin(), subtree.end());
  for (auto& h : handles) {
    if (Object* obj = h.Get()) {
      for (std::size_t i = 0; i < obj->components_.size(); ++i)
        DeactivateComponent(*obj->components_[i], true);
    }
  }
  for (auto& h : handles) {
    if (Object* obj = h.Get()) {
      // The size is read again on each turn, since a hook may add components to this object.
      for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        Component& c = *obj->components_[i];
        if (c.destroying_) continue;
        c.destroying_ = true;
        // A component that never woke, for example on an object that was never active, gets no
        // OnDestroy.
        if (c.awakened_) c.OnDestroy();
      }
      obj->destroying_ = true;
    }
  }
  // Detach and free the subtree; every handle into it now reads as none.
  std::vector<std::unique_ptr<Object>>& siblings =
      o.parent_ != nullptr ? o.parent_->children_ : o.scene_->roots_;
  // Looked up only after the hooks, which may have reordered or changed the list.
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &o; });
  if (it != siblings.end()) {
    // Taken out of the list before it is freed, so the destructors run with the siblings already
    // in order.
    std::unique_ptr<Object> doomed = std::move(*it);
    siblings.erase(it);
    doomed.reset();
  }
}

void World::DontDestroyOnLoad(Object& object) {
  Object* root = &object;
  if (root->parent_ != nullptr) {
    log::Warning("DontDestroyOnLoad only works for root objects; keeping the root of '" + object.name() +
                 "'");
    while (root->parent_ != nullptr) root = root->parent_;
  }
  if (root->scene_ == keptScene_) return;
  auto& roots = root->scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == root; });
  if (it == roots.end()) return;
  std::unique_ptr<Object> moved = std::move(*it);
  roots.erase(it);
  keptScene_->roots_.push_back(std::move(moved));
  // The subtree's scene pointers must follow the move; a Single load then passes over these
  // objects because it skips keptScene_.
  root->SetSceneRecursive(keptScene_);
}

// Unlike Object::Find, this skips inactive objects and backtracks: for "A/B" with two roots named
// A, the second is tried when the first has no B. Scenes are searched in list order, starting with
// the kept one.
Object* World::Find(std::string_view path) const {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (parts.empty()) return nullptr;
  // Depth-first over every match at each level, so that equal names at one level do not hide a
  // deeper match.
  std::function<Object*(Object&, std::size_t)> descend = [&](Object& o, std::size_t index) -> Object* {
    if (index == parts.size()) return &o;
    for (int i = 0; i < o.childCount(); ++i) {
      Object& c = o.child(i);
      if (c.destroying() || !c.activeSelf() || c.name() != parts[index]) continue;
      if (Object* found = descend(c, index + 1)) return found;
    }
    return nullptr;
  };
  for (const auto& s : scenes_) {
    for (const auto& r : s->roots_) {
      if (r->destroying_ || !r->activeSelf_ || r->name() != parts[0]) continue;
      if (Object* found = descend(*r, 1)) return found;
    }
  }
  return nullptr;
}

// ---- scenes ----

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  // Registering an index again replaces its earlier entry.
  sceneRegistry_[buildIndex] = {std::move(name), std::move(builder)};
}

bool World::HasScene(int buildIndex) const { return sceneRegistry_.count(buildIndex) != 0; }

std::optional<int> World::SceneIndexByName(std::string_view name) const {
  for (const auto& [index, entry] : sceneRegistry_) {
    if (entry.name == name) return index;
  }
  return std::nullopt;
}

void World::LoadScene(int buildIndex, LoadSceneMode mode) {
  // Ready in the current frame, so a load asked for during a step is applied at the end of that
  // same step. An unknown index is reported only then.
  pendingLoads_.push_back({buildIndex, mode, nullptr, clock_.frameCount});
}

void World::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (auto index = SceneIndexByName(name)) {
    LoadScene(*index, mode);
  } else {
    log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
  }
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  // One frame later than LoadScene: asked for during frame 10, the operation shows progress 0.9 at
  // the end of frame 10 and completes at the end of frame 11.
  pendingLoads_.push_back({buildIndex, mode, op, clock_.frameCount + 1});
  return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (auto index = SceneIndexByName(name)) return LoadSceneAsync(*index, mode);
  log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
  return nullptr;
}

void World::LoadSceneNow(int buildIndex, LoadSceneMode mode) { ApplyLoad(buildIndex, mode); }

void World::ProcessLoads() {
  if (pendingLoads_.empty()) return;
  std::vector<PendingLoad> due;
  std::vector<PendingLoad> later;
  for (auto& p : pendingLoads_) {
    (p.readyFrame <= clock_.frameCount ? due : later).push_back(std::move(p));
  }
  // The waiting list is replaced before any load is applied, so loads requested by a builder or
  // hook are kept for the next step.
  pendingLoads_ = std::move(later);
  for (auto& p : pendingLoads_) {
    if (p.operation) p.operation->progress = 0.9f;
  }
  for (auto& p : due) {
    ApplyLoad(p.buildIndex, p.mode);
    if (p.operation) {
      p.operation->progress = 1;
      p.operation->isDone = true;
      p.operation->completed.Raise(*p.operation);
    }
  }
}

void World::ApplyLoad(int buildIndex, LoadSceneMode mode) {
  auto it = sceneRegistry_.find(buildIndex);
  // Checked before anything is torn down, so a wrong index leaves the present scenes as they are.
  if (it == sceneRegistry_.end()) {
    log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  if (mode == LoadSceneMode::Single) {
    for (auto s = scenes_.begin(); s != scenes_.end();) {
      if (s->get() == keptScene_) {
        ++s;
        continue;
      }
      while (!(*s)->roots_.empty()) DestroyNow(*(*s)->roots_.back());
      s = scenes_.erase(s);
    }
  }
  scenes_.push_back(std::make_unique<Scene>(buildIndex, it->second.name));
  Scene& scene = *scenes_.back();
  if (mode == LoadSceneMode::Single || activeScene_ == nullptr) activeScene_ = &scene;
  if (mode == LoadSceneMode::Single) activeScene_ = &scene;
  {
    // Saved and put back because a builder may itself call LoadSceneNow.
    Scene* outerBuilding = buildingScene_;
    buildingScene_ = &scene;
    BuildScope scope(*this);
    auto builder = it->second.builder;  // a builder may register scenes
    if (builder) builder(*this, scene);
    // Put back before the scope closes. Awake hooks run at that closing, so roots they create go
    // to the active scene, not automatically to this one.
    buildingScene_ = outerBuilding;
  }
  scene.loaded_ = true;
  // When no outer scope is open, Awake and OnEnable have already run by now, while Start still
  // waits for RunStarts.
  sceneLoaded.Raise(scene, mode);
}

// ---- lifecycle ----

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
  // Scopes nest; only the outermost one releases the queued components.
  if (--world_.buildDepth_ == 0) world_.EndBuild();
}

void World::EndBuild() {
  // Awake may build more (a scope of its own inside): take the list in turns until it is empty.
  while (!pendingBuild_.empty()) {
    std::vector<Handle<Component>> batch;
    batch.swap(pendingBuild_);
    // All flags of the batch are cleared before the first Awake, so that a hook which activates
    // another component of the batch is not blocked by its flag. That component's own turn then
    // finds the work done.
    for (auto& h : batch) {
      if (Component* c = h.Get()) c->pendingBuild_ = false;
    }
    for (auto& h : batch) {
      if (Component* c = h.Get()) ActivateComponent(*c);
    }
  }
}

void World::OnComponentAttached(Component& c) {
  if (buildDepth_ > 0) {
    c.pendingBuild_ = true;
    pendingBuild_.emplace_back(c);
    return;
  }
  ActivateComponent(c);
}

// Awake runs once, the first time the object is active, even if the component is disabled.
// OnEnable runs on each activation and needs enabled_. Calling this again on an active component
// does nothing.
void World::ActivateComponent(Component& c) {
  if (c.destroying_ || c.pendingBuild_ || tearingDown_) return;
  if (!c.object_->activeInHierarchy()) return;
  Handle<Component> self(c);
  if (!c.awakened_) {
    // Set before the call, so that an activation from within Awake does not run it a second time.
    c.awakened_ = true;
    c.Awake();
    // Awake may have destroyed the component or switched its object off. The handle must be tested
    // first, as c may no longer exist.
    if (!self || c.destroying_ || !c.object_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enableCalled_) {
    c.enableCalled_ = true;
    c.updateIndex_ = static_cast<int>(updatables_.size());
    updatables_.push_back(&c);
    // Queued again if the component is switched off and on before its Start; RunStarts skips the
    // extra entry by started_.
    if (!c.started_) pendingStarts_.push_back(self);
    c.OnEnable();
  }
}

void World::DeactivateComponent(Component& c, bool stopRoutines) {
  // OnDisable is paired with an earlier OnEnable, and clearing the flag first keeps it from
  // running twice. The awakened_ and started_ flags stay, so a later activation repeats neither
  // Awake nor Start.
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    RemoveFromUpdates(c);
    c.OnDisable();
  }
  if (stopRoutines) c.StopAllRoutines();
}

void World::RemoveFromUpdates(Component& c) {
  if (c.updateIndex_ >= 0 && static_cast<std::size_t>(c.updateIndex_) < updatables_.size() &&
      updatables_[static_cast<std::size_t>(c.updateIndex_)] == &c) {
    // The slot is emptied, not erased, so a walk in progress and the indexes of other components
    // stay valid. Step closes the gaps later.
    updatables_[static_cast<std::size_t>(c.updateIndex_)] = nullptr;
    updatablesDirty_ = true;
  }
  c.updateIndex_ = -1;
}

// An object's own components come before its children. Children switched off themselves are
// skipped with their whole subtree, and the state is tested again for each child because an
// earlier hook may have changed it.
void World::OnHierarchyActivated(Object& o) {
  std::vector<Handle<Component>> list;
  list.reserve(o.components_.size());
  for (auto& c : o.components_) list.emplace_back(c.get());
  for (auto& h : list) {
    if (Component* c = h.Get()) ActivateComponent(*c);
  }
  std::vector<Handle<Object>> children;
  children.reserve(o.children_.size());
  for (auto& ch : o.children_) children.emplace_back(ch.get());
  for (auto& h : children) {
    Object* ch = h.Get();
    if (ch != nullptr && ch->activeSelf_ && ch->activeInHierarchy()) OnHierarchyActivated(*ch);
  }
}

void World::OnHierarchyDeactivated(Object& o) {
  std::vector<Handle<Component>> list;
  list.reserve(o.components_.size());
  for (auto& c : o.components_) list.emplace_back(c.get());
  for (auto& h : list) {
    if (Component* c = h.Get()) DeactivateComponent(*c, true);
  }
  std::vector<Handle<Object>> children;
  children.reserve(o.children_.size());
  for (auto& ch : o.children_) children.emplace_back(ch.get());
  for (auto& h : children) {
    Object* ch = h.Get();
    if (ch != nullptr && ch->activeSelf_) OnHierarchyDeactivated(*ch);
  }
}

void World::SetApplicationPaused(bool paused) {
  std::vector<Handle<Component>> all;
  // Collected first, so hooks are free to add or destroy components. Those disabled by an earlier
  // hook are passed over.
  ForEachLiveComponent([&](Component& c) {
    all.emplace_back(c);
    return true;
  });
  for (auto& h : all) {
    if (Component* c = h.Get(); c != nullptr && c->enableCalled_) c->OnApplicationPause(paused);
  }
}

int World::liveComponentCount() const {
  int n = 0;
  ForEachLiveComponent([&](Component&) {
    ++n;
    return true;
  });
  return n;
}

// ---- hooks ----

World::HookId World::AddHook(Phase phase, int order, std::function<void()> hook) {
  const HookId id = ++nextHookId_;
  if (runningPhase_ == static_cast<int>(phase)) {
    // The list is being walked: a hook added now joins it when the walk is over.
    addedWhileRunning_.push_back(Hook{id, order, std::move(hook)});
    return id;
  }
  InsertHook(hooks_[static_cast<int>(phase)], Hook{id, order, std::move(hook)});
  return id;
}

void World::InsertHook(std::vector<Hook>& list, Hook hook) {
  // A new hook goes after those of equal order, so equals run in the order they were added: a 5
  // added to 0, 5, 5, 10 lands just before the 10.
  auto pos = std::upper_bound(list.begin(), list.end(), hook.order,
                              [](int o, const Hook& h) { return o < h.order; });
  list.insert(pos, std::move(hook));
}

// Only empties the function, so positions hold while RunHooks walks the list; the entry is dropped
// after the phase next runs. An unknown id has no effect.
void World::RemoveHook(HookId id) {
  for (auto& list : hooks_) {
    for (auto& h : list) {
      if (h.id == id) h.fn = nullptr;
    }
  }
  for (auto& h : addedWhileRunning_) {
    if (h.id == id) h.fn = nullptr;
  }
}

void World::RunHooks(Phase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  // Saved so that a phase run from inside another restores the outer one.
  const int outer = runningPhase_;
  runningPhase_ = static_cast<int>(phase);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].fn) list[i].fn();
  }
  runningPhase_ = outer;
  std::erase_if(list, [](const Hook& h) { return !h.fn; });
  if (!addedWhileRunning_.empty()) {
    for (auto& h : addedWhileRunning_) {
      if (h.fn) InsertHook(list, std::move(h));
    }
    addedWhileRunning_.clear();
  }
}

// ---- frame ----

template <class F>
void World::ForEachUpdatable(F&& f) {
  // The count is fixed at the start: components enabled during the walk are appended behind it and
  // wait for the next walk.
  const std::size_t count = updatables_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updatables_[i];
    if (c != nullptr && c->enableCalled_ && c->started_) f(*c);
  }
}

void World::RunStarts() {
  startsRunning_.clear();
  // Swapped out, so a component enabled by a Start hook is queued for the next step. One that is
  // disabled by now loses its place here and is queued again when it is re-enabled.
  startsRunning_.swap(pendingStarts_);
  for (auto& h : startsRunning_) {
    Component* c = h.Get();
    if (c == nullptr || !c->enableCalled_ || c->started_) continue;
    c->started_ = true;
    c->Start();
  }
  startsRunning_.clear();
}

void World::ProcessDestroys() {
  if (!timedDestroys_.empty()) {
    for (auto& t : timedDestroys_) {
      // The small tolerance keeps rounding in the summed clock from putting a due destroy off by a
      // frame.
      if (clock_.time + 1e-6 >= t.due) {
        if (Object* o = t.object.Get()) pendingDestroyObjects_.emplace_back(*o);
        t.object.Reset();
      }
    }
    // Also drops entries whose object was destroyed some other way before its time.
    std::erase_if(timedDestroys_, [](const auto& t) { return t.object.IsNone(); });
  }
  // OnDestroy hooks may destroy more: work the lists until they stay empty.
  while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
    std::vector<Handle<Component>> components;
    components.swap(pendingDestroyComponents_);
    for (auto& h : components) {
      Component* c = h.Get();
      if (c == nullptr || c->destroying_) continue;
      DeactivateComponent(*c, true);
      c->destroying_ = true;
      if (c->awakened_) c->OnDestroy();
      Object& owner = c->object();
      // Searched for after OnDestroy, which may have changed the owner's component list.
      auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                             [&](const auto& p) { return p.get() == c; });
      if (it != owner.components_.end()) owner.components_.erase(it);
    }
    std::vector<Handle<Object>> objects;
    objects.swap(pendingDestroyObjects_);
    for (auto& h : objects) {
      if (Object* o = h.Get()) DestroyNow(*o);
    }
  }
}

void World::Step(float dt) {
  g_current = this;
  clock_.frameCount += 1;
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  clock_.deltaTime = dt * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  // Requests complete here, before anything of the frame looks at them: one made in frame N is
  // done from the start of frame N+1.
  WebRequest::PumpAll();
  RunHooks(Phase::Input);

  fixedAccumulator_ += clock_.deltaTime;
  int steps = 0;
  // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The tolerance
  // lets a step through that rounding left just short, and the test for a positive step length
  // prevents an endless loop.
  while (fixedAccumulator_ + 1e-9 >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0) {
    if (steps == clock_.maxFixedStepsPerFrame) {
      // At the limit the backlog is dropped, so one slow frame does not burden the next. With a
      // limit of 3 and steps of 0.02, a frame of 0.1 runs three and discards 0.04.
      fixedAccumulator_ = 0;
      break;
    }
    fixedAccumulator_ -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    ForEachUpdatable([](Component& c) { c.FixedUpdate(); });
    RunHooks(Phase::FixedStep);
    clock_.inFixedStep = false;
    ++steps;
  }

  // Before Update, so a newly enabled component gets Start and its first Update in the same frame.
  // Its first FixedUpdate comes in a later frame, because fixed steps skip what has not started.
  RunStarts();
  ForEachUpdatable([](Component& c) { c.Update(); });
  RunHooks(Phase::Update);

  scheduler_.RunDue();
  RunHooks(Phase::Tweens);

  ForEachUpdatable([](Component& c) { c.LateUpdate(); });
  RunHooks(Phase::LateUpdate);

  RunHooks(Phase::Render);

  scheduler_.RunEndOfFrame();
  RunHooks(Phase::EndOfFrame);

  ProcessDestroys();
  if (updatablesDirty_) {
    std::erase(updatables_, nullptr);
    // Closing the gaps moves components, so each stored index is rewritten; RemoveFromUpdates
    // depends on it.
    for (std::size_t i = 0; i < updatables_.size(); ++i) updatables_[i]->updateIndex_ = static_cast<int>(i);
    updatablesDirty_ = false;
  }
  // Comes last, when no list is being walked. Slots emptied by a load stay null until the next
  // step tidies up, and ForEachUpdatable skips them.
  ProcessLoads();
}

}  // namespace engine
