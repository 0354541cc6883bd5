#pragma once
// A pool of copies of one template object (a scene object or a prefab), placed under a parent:
// idle copies are deactivated, copies handed out are active again.

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "foundation/pools/generic_pool.h"
#include "foundation/pools/object_template.h"

class ObjectPool : public GenericPool<engine::Object> {
 public:
  // Where new copies go; none leaves them as roots of the active scene.
  engine::Handle<engine::Object> parent;
  // New copies get local position zero, no rotation and scale one.
  bool resetTransform = false;
  // Kept for scene data that sets it: there is no editor listing to hide idle copies from.
  bool hideInHierarchy = false;

  // No parent and no original yet; the pool's own Disabler and Activator are in place.
  ObjectPool() : ObjectPool(static_cast<engine::Object*>(nullptr), nullptr, false, 0) {}
  // The pool's own Disabler deactivates a copy and then runs `disabler`; its own Activator activates
  // it and then runs `activator`. Then `initialSize` copies are made.
  ObjectPool(engine::Object* parentObject, ObjectTemplate copied, bool reset, int initialSize,
             Action instantiator = {}, Action disabler = {}, Action activator = {}, Action recycler = {},
             bool hide = false);
  ObjectPool(engine::Transform& parentTransform, ObjectTemplate copied, bool reset, int initialSize,
             Action instantiator = {}, Action disabler = {}, Action activator = {}, Action recycler = {},
             bool hide = false);

 protected:
  // The copy is placed, takes the parent's layer and is reset before its components' creation hooks
  // run, as objects of a scene being built; then Instantiated and Disabler.
  engine::Object* MakeNew() override;
  // Runs Instantiator.
  void Instantiated(engine::Object& copy) override;

 private:
  // Under the parent (a UI rectangle keeps its local placement, any other object its world
  // placement), on the parent's layer all the way down, then reset when asked.
  void Place(engine::Object& copy) const;
  engine::World* PoolWorld() const;
};
