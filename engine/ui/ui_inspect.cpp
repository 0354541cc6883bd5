#include "engine/ui/ui_inspect.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The UI camera that draws the object's layer, the one drawn last first.
const UICamera* CameraFor(const Object& object) {
  UISystem* system = UISystem::Current();
  if (system == nullptr) return nullptr;
  for (const UICamera* camera : system->camerasByEventOrder()) {
    const Camera* c = camera->cachedCamera();
    if (c != nullptr && !c->CullsLayer(object.layer)) return camera;
  }
  return nullptr;
}

}  // namespace

UIObjectInfo InspectUIObject(const Object& object) {
  UIObjectInfo info;
  const UIWidget* widget = FindWidget(object);
  const UICamera* camera = CameraFor(object);
  if (widget == nullptr || camera == nullptr) return info;
  info.hasWidget = true;
  info.finalAlpha = widget->finalAlpha();
  info.visible = object.activeInHierarchy() && widget->isVisible();
  const auto corners = widget->worldCorners();
  const auto height = static_cast<float>(Screen::height());
  float x0 = kInfinity;
  float y0 = kInfinity;
  float x1 = -kInfinity;
  float y1 = -kInfinity;
  for (const Vec3& corner : corners) {
    const Vec3 s = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, height - s.y);
    y1 = std::max(y1, height - s.y);
  }
  info.screenRect = {x0, y0, x1 - x0, y1 - y0};
  if (const auto* label = dynamic_cast<const UILabel*>(widget)) info.labelText = label->text();
  if (const auto* sprite = dynamic_cast<const UISprite*>(widget)) info.spriteName = sprite->spriteName();
  return info;
}

std::optional<Vec2> TouchPointOf(const Object& object) {
  const UICamera* camera = CameraFor(object);
  if (camera == nullptr) return std::nullopt;
  Vec3 world;
  if (const UIWidget* widget = FindWidget(object)) {
    world = widget->worldCenter();
  } else if (const auto* box = object.GetComponent<BoxCollider2D>()) {
    world = object.transform().TransformPoint({box->offset.x, box->offset.y, 0});
  } else if (object.GetComponent<Collider2D>() != nullptr) {
    world = object.transform().position();
  } else {
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(world).xy();
}

bool IsTappable(const Object& object) {
  const auto point = TouchPointOf(object);
  UISystem* system = UISystem::Current();
  if (!point || system == nullptr) return false;
  const auto hit = system->RaycastAt(*point);
  return hit && hit->object.Get() == &object;
}

}  // namespace engine
