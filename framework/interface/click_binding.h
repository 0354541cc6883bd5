#pragma once
// Sends a button object's clicks to a method of the screen that owns it, for as long as the screen
// lives.

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event_listener.h"

namespace Common::Interface {

// Replaces the object's click callbacks with `handler` on `owner`; nothing without an object.
template <class Owner>
void BindClick(engine::Object* target, engine::Handle<Owner> owner, void (Owner::*handler)()) {
  if (target == nullptr) return;
  engine::UIEventListener::Get(*target).SetOnClick([owner, handler](engine::Object&) {
    if (Owner* o = owner.Get()) (o->*handler)();
  });
}

}  // namespace Common::Interface
