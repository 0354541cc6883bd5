/*
 * Makes sure a box collider exists before fitting it, because ResizeCollider does nothing when it
 * finds none.
 */
#include "engine/ui/ui_widget_collider.h"

#include "engine/scene/object.h"

namespace engine {

BoxCollider2D& FitBoxCollider(UIWidget& widget) {
  Object& object = widget.object();
  auto* box = object.GetComponent<BoxCollider2D>();
  if (box == nullptr) box = &object.AddComponent<BoxCollider2D>();
  widget.ResizeCollider();
  return *box;
}

}  // namespace engine
