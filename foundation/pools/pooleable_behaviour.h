#pragma once
// A component that owns an object pool of copies of one template object, places them under a
// container, and hands them out and takes them back as items, seen as any component of the copy.

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "foundation/pools/i_pool.h"
#include "foundation/pools/object_template.h"

namespace pool_detail {

// An item seen as T: the object itself, its transform, or its first component of type T.
template <class T>
T* ItemAs(engine::Object& item) {
  if constexpr (std::is_same_v<T, engine::Object>) {
    return &item;
  } else if constexpr (std::is_same_v<T, engine::Transform>) {
    return &item.transform();
  } else {
    return item.GetComponent<T>();
  }
}

template <class T>
engine::Object& ObjectOf(T& item) {
  if constexpr (std::is_same_v<T, engine::Object>) {
    return item;
  } else {
    return item.object();  // a transform or a component
  }
}

}  // namespace pool_detail

// The pool is made in the creation hook from the scene values, so a builder sets them first (scenes
// and prefabs are built inside a BuildScope). Items are never destroyed by the component: idle ones
// wait deactivated under the container and go with their scene. A class placed on a template that
// other pools copy derives through engine::Cloneable; one that overrides VisitReferences calls this
// class's too.
class PooleableBehaviour : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "PooleableBehaviour";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values. `itemTemplate` is what items are copied from (none: the component gets no items);
  // `container` is where they go (none: this component's object).
  ObjectTemplate itemTemplate;
  engine::Handle<engine::Object> container;
  int initialSize = 0;

  // An item was activated (handed out) or deactivated (made, or taken back); the pool has already
  // switched the object when these are raised. Copies made at creation raise OnItemDisabled before
  // anyone outside could listen.
  engine::Event<PooleableBehaviour&, engine::Object&> OnItemActivated;
  engine::Event<PooleableBehaviour&, engine::Object&> OnItemDisabled;
  engine::Event<PooleableBehaviour&> OnInitialized;

  PooleableBehaviour() = default;
  ~PooleableBehaviour() override;

  engine::Object* Container() const { return container.Get(); }
  // Items handed out and not given back (destroyed ones no longer count).
  int UsedItemCount() const;

  // An item taken from the pool (activated), recorded as used, seen as T (a component type,
  // engine::Transform or engine::Object). None with an error line when the pool has no item to give,
  // or when the item has no T (it stays taken until Return or Clear).
  template <class T>
  T* Get() {
    engine::Object* item = TakeItem();
    if (item == nullptr) return nullptr;
    T* typed = pool_detail::ItemAs<T>(*item);
    if (typed == nullptr) ReportMissingItemType(*item);
    return typed;
  }
  // Gives the item's object back to the pool (deactivated) and no longer counts it as used.
  template <class T>
  void Return(T& item) {
    ReturnItem(pool_detail::ObjectOf(item));
  }
  // Every used item seen as T, in the order they were taken.
  template <class T>
  std::vector<T*> GetUsedItems() const {
    std::vector<T*> out;
    for (const auto& handle : usedItems) {
      engine::Object* item = handle.Get();
      if (item == nullptr || item->destroying()) continue;
      if (T* typed = pool_detail::ItemAs<T>(*item)) out.push_back(typed);
    }
    return out;
  }

  // Gives every used item back, the one taken first first, and calls OnItemCleared for each. A
  // derived class that overrides it calls this at its end.
  virtual void Clear();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // A copy keeps the scene values, never the pool, the items or the listeners.
  PooleableBehaviour(const PooleableBehaviour& other);

  // Makes the pool (under `container`, resetting each copy, `initialSize` copies), gives everything
  // back, then raises OnInitialized. Overrides call it first.
  void Awake() override;
  virtual void ItemActivate(engine::Object& item);
  virtual void ItemDisable(engine::Object& item);
  virtual void OnItemCleared(engine::Object& /*item*/) {}

  std::unique_ptr<IPool<engine::Object>> pool;
  // In the order taken; each at most once.
  std::vector<engine::Handle<engine::Object>> usedItems;

 private:
  engine::Object* TakeItem();
  void ReturnItem(engine::Object& item);
  void ReportMissingItemType(const engine::Object& item) const;
};
