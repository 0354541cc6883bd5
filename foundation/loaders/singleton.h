#pragma once
// The base of the manager components that exist once: Instance() finds the one component of a type in
// the loaded scenes or creates it on a kept object named "(singleton) " + the type's printed name.

#include <mutex>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

// T is the deriving component itself and names itself with `static constexpr std::string_view
// kTypeName`, its full printed name ("Config", "Common.Logic.ActivityController").
template <class T>
class Singleton : public engine::Behaviour {
 public:
  // Scene value: the object survives scene loads. An instance made by Instance() always does.
  bool dontDestroyOnLoad = true;

  std::string_view TypeName() const override { return T::kTypeName; }

  // The one component of type T in the current world: the one already found while it lives, else the
  // first in the loaded scenes, else a new one. None only when no world exists.
  static T* Instance();

  // Set once an instance of T is destroyed. Instance() does not consult it.
  static bool ApplicationIsQuitting() { return applicationIsQuitting_; }
  static void SetApplicationIsQuitting(bool quitting) { applicationIsQuitting_ = quitting; }

 protected:
  Singleton() = default;

  // Subclasses with their own creation work override it and call this first.
  void Awake() override {
    if (dontDestroyOnLoad) world().DontDestroyOnLoad(object());
  }
  void OnDestroy() override { applicationIsQuitting_ = true; }

 private:
  static inline engine::Handle<T> instance_;
  // Main thread only, so it never contends; recursive, because the creation hook of a new instance may
  // itself ask for Instance().
  static inline std::recursive_mutex lock_;
  static inline bool applicationIsQuitting_ = false;
};

template <class T>
T* Singleton<T>::Instance() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  engine::World* world = engine::World::Current();
  if (T* live = instance_.Get(); live != nullptr && world != nullptr && &live->world() == world) return live;
  if (world == nullptr) {
    instance_.Reset();
    return nullptr;
  }

  instance_ = world->FindObjectOfType<T>();
  if (world->FindObjectsOfType<T>().size() > 1) {
    engine::log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
        "the scene might fix it.");
    return instance_.Get();
  }
  if (instance_.Get() == nullptr) {
    engine::Object& object = world->CreateObject("");
    // Its creation hook runs inside AddComponent; a lookup from there finds this very component.
    T& created = object.AddComponent<T>();
    instance_ = &created;
    object.SetName("(singleton) " + std::string(T::kTypeName));
    world->DontDestroyOnLoad(object);
    engine::log::Info("[Singleton] An instance of " + std::string(T::kTypeName) +
                      " is needed in the scene, so '" + object.name() +
                      "' was created with DontDestroyOnLoad.");
  }
  return instance_.Get();
}
