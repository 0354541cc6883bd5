#include "foundation/ui/ui_camera_extensions.h"

#include <string>

#include "engine/log/log.h"

void UICameraExtensions::SetDraggable(engine::UICamera* camera, engine::Object& object) {
  if (camera == nullptr) {
    engine::log::Warning("SetDraggable('" + object.name() + "') without a UI camera does nothing");
    return;
  }
  // The toolkit's own hand-over keeps exactly this order.
  camera->SetDraggable(object);
}
