#pragma once
// The pool behind every other: idle members kept for reuse, new ones copied from an original or made
// by a constructor, with hooks for what happens when a member is made, handed out and taken back.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "foundation/pools/i_pool.h"
#include "foundation/pools/object_template.h"

namespace pool_detail {

inline bool IsLive(const engine::Object* object) { return object != nullptr && !object->destroying(); }
inline bool IsLive(const engine::Component* component) {
  return component != nullptr && !component->object().destroying();
}

template <class T>
std::uint64_t KeyOf(const engine::Handle<T>& handle) {
  return (static_cast<std::uint64_t>(handle.RawSlot()) << 32) | handle.RawGeneration();
}

}  // namespace pool_detail

// What new members of a pool of T are copied from. Pools of scene objects copy a template object
// (a scene object or a prefab); pools of components copy a component's object and take the copy's
// counterpart.
template <class T>
struct PoolOriginal {
  using Type = engine::Handle<T>;
  static bool Exists(const Type& original) { return pool_detail::IsLive(original.Get()); }
  static T* Copy(const Type& original) {
    T* source = original.Get();
    engine::Object& from = source->object();
    const std::vector<T*> sources = from.GetComponents<T>();
    const auto index =
        static_cast<std::size_t>(std::find(sources.begin(), sources.end(), source) - sources.begin());
    const std::vector<T*> copies = from.world().Instantiate(from).GetComponents<T>();
    return index < copies.size() ? copies[index] : nullptr;
  }
};

template <>
struct PoolOriginal<engine::Object> {
  using Type = ObjectTemplate;
  static bool Exists(const Type& original) { return original.Exists(); }
  static engine::Object* Copy(const Type& original) { return original.Instantiate(); }
};

inline constexpr std::string_view kPoolNoSourceMessage =
    "couldn't create object for pool because there was no original to copy and no constructor provided.";

// T is a scene object or a component type. A pool never destroys a member: it only grows, to the
// largest number handed out at once (or the initial size).
template <class T>
requires std::same_as<T, engine::Object> || std::derived_from<T, engine::Component>
class GenericPool : public IPool<T> {
 public:
  using Action = std::function<void(T&)>;

  // Copied for each new member when it exists; else `Constructor` makes it.
  typename PoolOriginal<T>::Type original;
  // What it gives must stand in a scene (a component attached to an object).
  std::function<T*()> Constructor;
  Action Instantiator;  // run on each new member by object pools
  Action Recycler;      // run on each returned member
  Action Disabler;      // run on each new and each returned member
  Action Activator;     // run on each member handed out
  // Declared for listeners; the pools themselves never raise it.
  engine::Event<GenericPool&, T&> OnInstantiated;

  GenericPool() = default;
  // Both make `initialSize` members at once, with this class's own MakeNew (a derived pool makes its
  // initial members in its own constructor).
  GenericPool(typename PoolOriginal<T>::Type copied, int initialSize, Action recycler = {},
              Action disabler = {}, Action activator = {})
      : original(std::move(copied)),
        Recycler(std::move(recycler)),
        Disabler(std::move(disabler)),
        Activator(std::move(activator)) {
    Fill(initialSize);
  }
  GenericPool(std::function<T*()> constructor, int initialSize, Action recycler = {}, Action disabler = {},
              Action activator = {})
      : Constructor(std::move(constructor)),
        Recycler(std::move(recycler)),
        Disabler(std::move(disabler)),
        Activator(std::move(activator)) {
    Fill(initialSize);
  }
  ~GenericPool() override = default;
  // Two pools holding the same idle members would hand each out twice.
  GenericPool(const GenericPool&) = delete;
  GenericPool& operator=(const GenericPool&) = delete;

  // The idle member made first, else a new one; then Activator. None, with the error line of
  // MakeNew, when nothing is idle and nothing can be made: the caller checks.
  T* Get() override {
    T* item = TakeIdle();
    if (item == nullptr) {
      item = MakeNew();
      if (item == nullptr) return nullptr;
      Remember(*item);
    }
    if (Activator) Activator(*item);
    return item;
  }

  // Recycler, then Disabler, then into the idle set, where a member returned twice is held once.
  void Return(T& item) override {
    if (Recycler) Recycler(item);
    if (Disabler) Disabler(item);
    AddIdle(item);
  }
  void Return(const std::vector<T*>& items) override {
    for (T* item : items) {
      if (item != nullptr) Return(*item);
    }
  }

  int CopyTo(std::span<T*> array) const override {
    std::size_t copied = 0;
    for (auto it = pool.rbegin(); it != pool.rend() && copied < array.size(); ++it) {
      if (T* item = it->item.Get(); pool_detail::IsLive(item)) array[copied++] = item;
    }
    return static_cast<int>(copied);
  }

  int Count() const override {
    return static_cast<int>(std::count_if(
        pool.begin(), pool.end(), [](const Idle& idle) { return pool_detail::IsLive(idle.item.Get()); }));
  }

  void CallInstantiated(T& copy) { OnInstantiated.Raise(*this, copy); }

 protected:
  struct Idle {
    std::uint64_t order;  // members are handed out in the order they were made
    engine::Handle<T> item;
  };

  // A new member: a copy of `original`, else one from `Constructor`, then Instantiated and Disabler,
  // so it starts disabled. None with an error line when there is neither.
  virtual T* MakeNew() {
    T* made = CopyOrConstruct();
    if (made == nullptr) return nullptr;
    Instantiated(*made);
    if (Disabler) Disabler(*made);
    return made;
  }
  virtual void Instantiated(T& /*copy*/) {}

  T* CopyOrConstruct() {
    if (PoolOriginal<T>::Exists(original)) return PoolOriginal<T>::Copy(original);
    if (Constructor) return Constructor();
    engine::log::Error(kPoolNoSourceMessage);
    return nullptr;
  }

  // Makes `count` members straight into the idle set; stops at the first that cannot be made, since
  // the rest could not be either.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      T* made = MakeNew();
      if (made == nullptr) return;
      AddIdle(*made);
    }
  }

  // Into the idle set unless it is there already; an object the pool never made takes its turn
  // after every member made so far.
  void AddIdle(T& item) {
    const engine::Handle<T> handle(item);
    if (std::any_of(pool.begin(), pool.end(), [&](const Idle& idle) { return idle.item == handle; })) return;
    const std::uint64_t order = Remember(item);
    auto at = std::lower_bound(pool.begin(), pool.end(), order,
                               [](const Idle& idle, std::uint64_t o) { return idle.order > o; });
    pool.insert(at, Idle{order, handle});
  }

  // The idle members, the one made first last.
  std::vector<Idle> pool;

 private:
  T* TakeIdle() {
    while (!pool.empty()) {
      const Idle idle = pool.back();
      pool.pop_back();
      T* item = idle.item.Get();
      if (pool_detail::IsLive(item)) return item;
      // Destroyed by its scene or by someone else while idle: forget it.
      order_.erase(pool_detail::KeyOf(idle.item));
    }
    return nullptr;
  }

  std::uint64_t Remember(T& item) {
    auto [it, added] = order_.try_emplace(pool_detail::KeyOf(engine::Handle<T>(item)), nextOrder_);
    if (added) ++nextOrder_;
    return it->second;
  }

  std::unordered_map<std::uint64_t, std::uint64_t> order_;
  std::uint64_t nextOrder_ = 0;
};
