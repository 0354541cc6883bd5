#pragma once
// A pooleable component that fills itself from a list of data objects: one item of type T (an
// IPooleableItem<U>) per element of U, in list order.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/pools/i_pooleable_item.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

template <class T, class U>
class PooleableDataBehaviour : public PooleableTypedBehaviour<T> {
 public:
  // The list last loaded.
  std::vector<U> data;

  PooleableDataBehaviour() = default;

  // Gives every item back, keeps the list, then per element in order takes an item, hands it the
  // element and calls OnItemLoaded. Stops at the first element for which no item can be had (the
  // pool has logged why).
  virtual void Load(const std::vector<U>& list) {
    static_assert(std::is_base_of_v<IPooleableItem<U>, T>, "the item type must be an IPooleableItem<U>");
    this->Clear();
    data = list;
    for (std::size_t i = 0; i < data.size(); ++i) {
      T* item = this->Get();
      if (item == nullptr) return;
      // A copy: an item that loads this component again replaces `data` under it.
      const U element = data[i];
      const engine::Handle<engine::Object> object(item->object());
      static_cast<IPooleableItem<U>&>(*item).SetData(element);
      if (engine::Object* loaded = object.Get()) OnItemLoaded(*loaded);
    }
  }

 protected:
  PooleableDataBehaviour(const PooleableDataBehaviour&) = default;

  virtual void OnItemLoaded(engine::Object& /*item*/) {}
};
