/*
 * Keeps a pool together with a list of the items that are out. Awake makes the pool; from then on
 * TakeItem adds to the list, while ReturnItem and Clear remove from it. The pool reports switched
 * items through callbacks that end in the two item events.
 */
#include "foundation/pools/pooleable_behaviour.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "foundation/pools/object_pool.h"

// The pool's callbacks capture the component that made it, so a copy starts without a pool and
// makes its own in Awake.
PooleableBehaviour::PooleableBehaviour(const PooleableBehaviour& other)
    : engine::Behaviour(other),
      itemTemplate(other.itemTemplate),
      container(other.container),
      initialSize(other.initialSize) {}

PooleableBehaviour::~PooleableBehaviour() = default;

void PooleableBehaviour::Awake() {
  // Settled before the pool is built, because the pool is given the container's object right here.
  if (container.IsNone()) container = &object();
  pool = std::make_unique<ObjectPool>(
      container.Get(), itemTemplate, /*resetTransform=*/true, initialSize, /*instantiator=*/nullptr,
      [this](engine::Object& item) { ItemDisable(item); },
      [this](engine::Object& item) { ItemActivate(item); },
      /*recycler=*/nullptr, /*hideInHierarchy=*/false);
  Clear();
  OnInitialized.Raise(*this);
}

void PooleableBehaviour::ItemActivate(engine::Object& item) { OnItemActivated.Raise(*this, item); }

void PooleableBehaviour::ItemDisable(engine::Object& item) { OnItemDisabled.Raise(*this, item); }

int PooleableBehaviour::UsedItemCount() const {
  // Handles of destroyed items stay listed until erased, so they are skipped: three listed with
  // one destroyed count as 2.
  return static_cast<int>(std::count_if(usedItems.begin(), usedItems.end(), [](const auto& handle) {
    const engine::Object* item = handle.Get();
    return item != nullptr && !item->destroying();
  }));
}

engine::Object* PooleableBehaviour::TakeItem() {
  if (!pool) {
    engine::log::Error("PooleableBehaviour on '" + object().name() +
                       "' was asked for an item before its pool was made");
    return nullptr;
  }
  engine::Object* item = pool->Get();
  if (item == nullptr) return nullptr;
  const engine::Handle<engine::Object> handle(item);
  // The search keeps each handle in the list at most once, even if the pool gives out an object
  // that is still listed.
  if (std::find(usedItems.begin(), usedItems.end(), handle) == usedItems.end()) usedItems.push_back(handle);
  return item;
}

void PooleableBehaviour::ReturnItem(engine::Object& item) {
  if (pool) pool->Return(item);
  std::erase(usedItems, engine::Handle<engine::Object>(item));
}

void PooleableBehaviour::Clear() {
  // Listeners and OnItemCleared may take or give back items meanwhile: take the first each time.
  while (!usedItems.empty()) {
    // A copy, since the list may change while the pool takes the item back.
    const engine::Handle<engine::Object> handle = usedItems.front();
    engine::Object* item = handle.Get();
    if (item != nullptr && pool) pool->Return(*item);
    // Erased by value, not by position, as the front may be another item by now. This also drops
    // the handle of a destroyed item, without which the loop would not end.
    std::erase(usedItems, handle);
    // Looked up again because a listener may have destroyed the object meanwhile.
    if (item = handle.Get(); item != nullptr) OnItemCleared(*item);
  }
}

void PooleableBehaviour::ReportMissingItemType(const engine::Object& item) const {
  engine::log::Error("PooleableBehaviour on '" + object().name() + "' handed out '" + item.name() +
                     "', which has no component of the item type");
}

void PooleableBehaviour::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(container);
  itemTemplate.VisitReferences(visitor);
}
