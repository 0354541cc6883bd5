/*
 * Walks the colliders below this object and aims a new Proxy on each holder back here.
 */
#include "foundation/components/proxy_creator.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "foundation/components/proxy.h"

void ProxyCreator::Awake() {
  for (engine::Collider* collider : object().GetComponentsInChildren<engine::Collider>(true)) {
    engine::Object& holder = collider->object();
    // A Proxy that is already there keeps its own target.
    if (&holder == &object() || holder.GetComponent<Proxy>() != nullptr) continue;
    holder.AddComponent<Proxy>().target = &object();
  }
}
