#pragma once
// An ordering of handles by identity, so that scene objects and components can key the maps the
// windows keep (recorded alphas, recorded collider states) without holding raw pointers.

#include "engine/scene/handle.h"

struct HandleLess {
  template <class T>
  bool operator()(const engine::Handle<T>& a, const engine::Handle<T>& b) const {
    if (a.RawSlot() != b.RawSlot()) return a.RawSlot() < b.RawSlot();
    return a.RawGeneration() < b.RawGeneration();
  }
};
