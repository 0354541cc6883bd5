#pragma once
// Hands the touch in progress to another object, so that the finger that pressed a creator goes on
// to drag the object it created.

#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"

struct UICameraExtensions {
  // The hovered object gets "OnPress"(false); the touch's current, pressed and dragged object become
  // `object`, with press and drag counted as started and the touch's delta set to the object's local
  // (x, y); then `object` gets "OnPress"(true). Outside the handling of a touch, or without a UI
  // camera, nothing happens and a warning says so.
  static void SetDraggable(engine::UICamera* camera, engine::Object& object);
};
