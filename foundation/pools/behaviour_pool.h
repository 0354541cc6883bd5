#pragma once
// A pool of behaviours on one scene object: members are enabled when handed out, and disabled, with
// their delayed calls cancelled and timed steps stopped, while idle.

#include <functional>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "foundation/pools/component_pool.h"

template <class T>
requires std::derived_from<T, engine::Behaviour>
class BehaviourPool : public ComponentPool<T> {
 public:
  using typename ComponentPool<T>::Action;

  BehaviourPool() {
    this->Disabler = &BehaviourPool::Disable;
    this->Activator = &BehaviourPool::Activate;
  }
  // The `initialSize` members made here are disabled before they go into the idle set; members made
  // later by Get are only activated.
  BehaviourPool(engine::Object& target, int initialSize, std::function<T*()> constructor = {},
                Action recycler = {})
      : ComponentPool<T>(target, 0, std::move(constructor), std::move(recycler)) {
    this->Disabler = &BehaviourPool::Disable;
    this->Activator = &BehaviourPool::Activate;
    for (int i = 0; i < initialSize; ++i) {
      T* made = this->MakeNew();
      if (made == nullptr) break;
      Disable(*made);
      this->AddIdle(*made);
    }
  }

  static void Activate(T& behaviour) { behaviour.SetEnabled(true); }
  static void Disable(T& behaviour) {
    behaviour.CancelInvoke();
    behaviour.StopAllCoroutines();
    behaviour.SetEnabled(false);
  }
};
