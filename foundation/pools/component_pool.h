#pragma once
// A pool of components of one type added to one scene object: a new member is made by the
// constructor when there is one, else added to that object.

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/pools/generic_pool.h"

inline constexpr std::string_view kComponentPoolNoSourceMessage =
    "couldn't create component for pool because there was no object to attach it to and no constructor "
    "provided.";

template <class T>
requires std::derived_from<T, engine::Component>
class ComponentPool : public GenericPool<T> {
 public:
  using typename GenericPool<T>::Action;

  // The object that receives new components.
  engine::Handle<engine::Object> attachedObject;

  ComponentPool() = default;
  ComponentPool(engine::Object& target, int initialSize, std::function<T*()> constructor = {},
                Action recycler = {})
      : attachedObject(target) {
    this->Constructor = std::move(constructor);
    this->Recycler = std::move(recycler);
    this->Fill(initialSize);
  }

 protected:
  // No Instantiated and no Disabler for new members. None with an error line when there is neither a
  // constructor nor a live object to add to.
  T* MakeNew() override {
    if (this->Constructor) return this->Constructor();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      if (engine::Object* target = attachedObject.Get(); pool_detail::IsLive(target)) {
        return &target->template AddComponent<T>();
      }
    }
    engine::log::Error(kComponentPoolNoSourceMessage);
    return nullptr;
  }
};
