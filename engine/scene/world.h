#pragma once
// The world runs everything: its scenes and their objects, the frame clock, the scheduler of timed
// steps, the services that engine modules install (tweens, UI, audio, physics...) and the frame.
//
// Order of callbacks, the one order every module relies on:
//   Creation   Awake runs inside AddComponent when the object is active in the hierarchy, else on
//              its first activation. While a scene or a template is being built (a BuildScope),
//              Awake is held back until the whole build is done, so builders can set fields first;
//              then, component by component in hierarchy order, Awake and (if enabled) OnEnable.
//   Enable     OnEnable after Awake, and whenever the component or its object becomes active again.
//   Start      once, before the component's first Update, on the next frame's update phase.
//   Frame      Step(dt) runs these phases in this order:
//                1 input            (the request pump, then Phase::Input hooks: input, UI events)
//                2 fixed steps      (FixedUpdate then Phase::FixedStep hooks, 0..n times)
//                3 per-frame hooks  (pending Starts, Update, then Phase::Update hooks)
//                4 due timed steps and delayed calls, in the order they were scheduled
//                5 tweens           (Phase::Tweens hooks)
//                6 late work        (LateUpdate, then Phase::LateUpdate hooks)
//                7 rendering        (Phase::Render hooks)
//                8 end-of-frame timed steps, then Phase::EndOfFrame hooks
//                9 deferred destruction, then scene loads (raising sceneLoaded)
//   Disable    OnDisable when the component is disabled, its object deactivated, or before destroy.
//              Deactivating an object also stops the timed steps of its components; disabling a
//              component alone does not.
//   Destroy    deferred to phase 9: OnDisable (if enabled) then OnDestroy (if awakened), then gone;
//              every handle to it reads as none from then on.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace engine {

enum class Phase { Input, FixedStep, Update, Tweens, LateUpdate, Render, EndOfFrame, kCount };
enum class LoadSceneMode { Single, Additive };

// A template built by code: instantiating it runs `build` on a fresh root object.
struct Prefab {
  std::string name;
  std::function<void(Object& root)> build;
};

// Progress of a background scene load; the scene appears at the end of the frame after the one
// the load was asked in.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  Event<AsyncOperation&> completed;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this process (the last one made and not yet destroyed).
  static World* Current();

  // One frame of `dt` real seconds.
  void Step(float dt);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Scheduler& scheduler() { return scheduler_; }

  // Objects.
  Object& CreateObject(std::string name);  // a root of the active scene
  Object& CreateObject(std::string name, Scene& scene);
  Object& Instantiate(const Object& original, Object* parent = nullptr);
  Object& Instantiate(const Object& original, Vec3 worldPosition, Object* parent);
  Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);
  void Destroy(Object& object, float delay = 0);
  void Destroy(Component& component);
  void DestroyImmediate(Object& object);
  void DontDestroyOnLoad(Object& object);
  // An active object by its path of names from a scene root ("UI Root/Intro/ButtonStart").
  Object* Find(std::string_view path) const;

  // The first active component of a type in every loaded scene (kept objects included); a
  // component counts once its Awake has run.
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachLiveComponent([&](Component& c) {
      if (found == nullptr) found = dynamic_cast<T*>(&c);
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachLiveComponent([&](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
      return true;
    });
    return out;
  }

  // Scenes are code: a builder by number and name. Loads apply at the end of the frame.
  using SceneBuilder = std::function<void(World&, Scene&)>;
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const;
  std::optional<int> SceneIndexByName(std::string_view name) const;
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Loads now, outside any frame: how a program or a test starts its first scene.
  void LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  bool IsLoadingScene() const { return !pendingLoads_.empty(); }
  Scene& activeScene() const { return *activeScene_; }
  Scene& keptScene() const { return *keptScene_; }
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene& scene(int index) const { return *scenes_.at(static_cast<std::size_t>(index)); }
  Event<Scene&, LoadSceneMode> sceneLoaded;  // raised for every load, the first included

  // Sends OnApplicationPause to every active component.
  void SetApplicationPaused(bool paused);

  // Phase hooks of the engine modules, run in `order` within their phase.
  using HookId = int;
  HookId AddHook(Phase phase, int order, std::function<void()> hook);
  void RemoveHook(HookId id);

  // A world-wide service of an engine module, made on first use with `T(World&)`. Services outlive
  // every scene object and go in the reverse order of their making.
  template <class T>
  T& Service() {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    if (it != serviceIndex_.end()) return *static_cast<T*>(services_[it->second].get());
    auto service = std::make_shared<T>(*this);
    T& ref = *service;
    serviceIndex_.emplace(std::type_index(typeid(T)), services_.size());
    services_.push_back(std::move(service));
    return ref;
  }
  template <class T>
  T* FindService() const {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
  }

  // While one lives, Awake of new components waits until the outermost scope ends.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  int liveComponentCount() const;

 private:
  friend class Object;
  friend class Component;
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    std::int64_t readyFrame;
  };
  struct Hook {
    HookId id;
    int order;
    std::function<void()> fn;
  };

  // Lifecycle, called by Object and Component.
  void OnComponentAttached(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c, bool stopRoutines);
  void OnHierarchyActivated(Object& o);
  void OnHierarchyDeactivated(Object& o);
  void EndBuild();
  void RemoveFromUpdates(Component& c);

  template <class F>
  void ForEachLiveComponent(F&& f) const {
    for (const auto& s : scenes_) {
      for (const auto& r : s->roots_) {
        if (!WalkLive(*r, f)) return;
      }
    }
  }
  template <class F>
  static bool WalkLive(const Object& o, F& f) {
    if (!o.activeSelf_ || o.destroying_) return true;
    for (const auto& c : o.components_) {
      if (c->awakened_ && !c->destroying_ && !f(*c)) return false;
    }
    for (const auto& ch : o.children_) {
      if (!WalkLive(*ch, f)) return false;
    }
    return true;
  }

  void RunHooks(Phase phase);
  static void InsertHook(std::vector<Hook>& list, Hook hook);
  void RunStarts();
  template <class F>
  void ForEachUpdatable(F&& f);
  void ProcessDestroys();
  void ProcessLoads();
  void ApplyLoad(int buildIndex, LoadSceneMode mode);
  void DestroyNow(Object& o);
  Object& CloneTree(const Object& original, Object* parent, std::unordered_map<std::uint64_t, Entity*>& map);

  struct TimedDestroy {
    Handle<Object> object;
    double due;
  };

  Clock clock_;
  Scheduler scheduler_;
  std::vector<TimedDestroy> timedDestroys_;
  Scene* buildingScene_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* keptScene_ = nullptr;
  std::unordered_map<int, SceneEntry> sceneRegistry_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<Hook> hooks_[static_cast<int>(Phase::kCount)];
  HookId nextHookId_ = 0;
  int runningPhase_ = -1;
  std::vector<Hook> addedWhileRunning_;
  std::vector<std::shared_ptr<void>> services_;
  std::unordered_map<std::type_index, std::size_t> serviceIndex_;
  std::vector<Component*> updatables_;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<Component>> startsRunning_;
  std::vector<Handle<Component>> pendingBuild_;
  std::vector<Handle<Object>> pendingDestroyObjects_;
  std::vector<Handle<Component>> pendingDestroyComponents_;
  int buildDepth_ = 0;
  bool updatablesDirty_ = false;
  bool tearingDown_ = false;
  double fixedAccumulator_ = 0;
  World* previous_ = nullptr;
};

}  // namespace engine
