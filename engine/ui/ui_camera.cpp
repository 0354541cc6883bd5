/*
 * Ties a UICamera to the Camera on its object and to the world's UISystem, which holds the touch
 * state. Enabling and disabling register it there and take it out again. The point conversions go
 * through cachedCamera, which first refits the orthographic size to the root. The static functions
 * ask the current UISystem and fall back to null, false, a default value or an empty hit when
 * there is none.
 */
#include "engine/ui/ui_camera.h"

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace engine {

Collider2D* UIRaycastHit::collider2D() const { return dynamic_cast<Collider2D*>(collider.Get()); }

void UICamera::Awake() {
  Camera* camera = object().GetComponent<Camera>();
  if (camera == nullptr) {
    camera = &object().AddComponent<Camera>();
    // A UI is drawn over what other cameras drew.
    camera->clearFlags = CameraClearFlags::DepthOnly;
  }
  // Applies to a Camera that was already there as well, whose clear flags are left as they were.
  camera->kind = CameraKind::UI;
}

void UICamera::OnEnable() {
  world().Service<UISystem>().AddCamera(*this);
  // Called for its side effect: the orthographic size fits the root from the moment of enabling,
  // not from the first conversion.
  cachedCamera();
}

void UICamera::OnDisable() {
  if (auto* system = world().FindService<UISystem>()) system->RemoveCamera(*this);
}

Camera* UICamera::cachedCamera() const {
  Camera* camera = object().GetComponent<Camera>();
  if (camera == nullptr) return nullptr;
  if (const UIRoot* r = root()) {
    // Orthographic size is half the visible height in world units: an active height of 720 at a
    // world scale of 0.01 gives 3.6. Without a root the camera keeps its own size.
    camera->orthographicSize = static_cast<float>(r->activeHeight()) / 2 * r->transform().lossyScale().y;
  }
  return camera;
}

UIRoot* UICamera::root() const { return UIRoot::Find(object()); }

float UICamera::depth() const {
  // Reads the Camera directly and not through cachedCamera, so asking for the depth changes
  // nothing.
  const Camera* camera = object().GetComponent<Camera>();
  return camera != nullptr ? camera->depth : 0.f;
}

Vec3 UICamera::WorldToScreenPoint(Vec3 world) const {
  const Camera* camera = cachedCamera();
  // Without a Camera the result is a default vector, which a caller cannot tell from a real point;
  // the three conversions below do the same.
  return camera != nullptr ? camera->WorldToScreenPoint(world) : Vec3{};
}

Vec3 UICamera::ScreenToWorldPoint(Vec3 screen) const {
  const Camera* camera = cachedCamera();
  return camera != nullptr ? camera->ScreenToWorldPoint(screen) : Vec3{};
}

Vec3 UICamera::WorldToViewportPoint(Vec3 world) const {
  const Camera* camera = cachedCamera();
  return camera != nullptr ? camera->WorldToViewportPoint(world) : Vec3{};
}

Vec3 UICamera::ViewportToWorldPoint(Vec3 viewport) const {
  const Camera* camera = cachedCamera();
  return camera != nullptr ? camera->ViewportToWorldPoint(viewport) : Vec3{};
}

void UICamera::SetDraggable(Object& target) { world().Service<UISystem>().SetDraggable(target); }

UICamera* UICamera::current() {
  auto* system = UISystem::Current();
  return system != nullptr ? system->current() : nullptr;
}

Camera* UICamera::currentCamera() {
  UICamera* camera = current();
  return camera != nullptr ? camera->cachedCamera() : nullptr;
}

UITouch* UICamera::currentTouch() {
  auto* system = UISystem::Current();
  return system != nullptr ? system->currentTouch() : nullptr;
}

int UICamera::currentTouchID() {
  auto* system = UISystem::Current();
  // Zero is also the default id of a UITouch, so it does not prove that there is no system.
  return system != nullptr ? system->currentTouchId() : 0;
}

UITouch* UICamera::GetTouch(int id) {
  auto* system = UISystem::Current();
  return system != nullptr ? system->FindTouch(id) : nullptr;
}

Object* UICamera::hoveredObject() {
  auto* system = UISystem::Current();
  return system != nullptr ? system->hoveredObject() : nullptr;
}

Vec2 UICamera::lastTouchPosition() {
  auto* system = UISystem::Current();
  return system != nullptr ? system->lastTouchPosition() : Vec2{};
}

Vec3 UICamera::lastWorldPosition() {
  auto* system = UISystem::Current();
  return system != nullptr ? system->lastWorldPosition() : Vec3{};
}

bool UICamera::Raycast(Vec2 screenPoint) {
  auto* system = UISystem::Current();
  return system != nullptr && system->Raycast(screenPoint);
}

const UIRaycastHit& UICamera::lastHit() {
  // Static because a reference to it is returned and must outlive the call.
  static const UIRaycastHit none;
  auto* system = UISystem::Current();
  return system != nullptr ? system->lastHit() : none;
}

UICamera& AddUICamera(Object& object, const UICameraDef& def) {
  auto& camera = object.AddComponent<Camera>();
  camera.kind = CameraKind::UI;
  camera.depth = def.depth;
  camera.clearFlags = def.clearFlags;
  camera.backgroundColor = def.backgroundColor;
  camera.cullingMask = def.cullingMask;
  auto& uiCamera = object.AddComponent<UICamera>();
  uiCamera.eventReceiverMask = def.eventReceiverMask;
  return uiCamera;
}

}  // namespace engine
