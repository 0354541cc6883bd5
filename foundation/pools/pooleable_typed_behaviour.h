#pragma once
// A pooleable component that hands its items out as one item type T: a component of the copies,
// engine::Transform or engine::Object.

#include <vector>

#include "foundation/pools/pooleable_behaviour.h"

template <class T>
class PooleableTypedBehaviour : public PooleableBehaviour {
 public:
  using PooleableBehaviour::Get;
  using PooleableBehaviour::GetUsedItems;
  using PooleableBehaviour::Return;

  PooleableTypedBehaviour() = default;

  // An idle copy (or a new one), activated, recorded as used; none when the pool has none to give.
  virtual T* Get() { return PooleableBehaviour::Get<T>(); }
  // Deactivates the item's object, gives it back and no longer counts it as used.
  virtual void Return(T& item) { PooleableBehaviour::Return<T>(item); }
  // A new list of the items in use.
  virtual std::vector<T*> GetUsedItems() const { return PooleableBehaviour::GetUsedItems<T>(); }

 protected:
  PooleableTypedBehaviour(const PooleableTypedBehaviour&) = default;
};
