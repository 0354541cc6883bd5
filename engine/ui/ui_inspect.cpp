/*
 * Reports where a UI object is drawn and whether a touch at its centre reaches it. Both answers
 * project through the camera that CameraFor picks. TouchPointOf gives the point, CheckTap sends it
 * through the UI system's own raycast, and IsTappable reads that result. When the raycast gives
 * another object or nothing, CheckTap tries the possible reasons in a fixed order. Nothing is kept
 * between calls.
 */
#include "engine/ui/ui_inspect.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_texture.h"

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

// The alpha under which a widget counts as not drawn, as the UI's raycast takes it.
constexpr float kVisibleAlpha = 0.001f;

// Checks the object itself and then each ancestor, since a disabled panel hides what is below it
// while the objects themselves stay active.
bool UnderSwitchedOffPanel(const Object& object) {
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* panel = o->GetComponent<UIPanel>(); panel != nullptr && !panel->enabled()) return true;
  }
  return false;
}

// For an object without a widget of its own: it stands for the widgets below it, and shows
// nothing when it has some and none of them is drawn, or when it has none and the widgets and
// panels above it fade it out.
bool ColliderOnlyInvisible(const Object& object) {
  bool any = false;
  for (const UIWidget* w : object.GetComponentsInChildren<UIWidget>()) {
    if (!w->isActiveAndEnabled()) continue;
    if (w->finalAlpha() > kVisibleAlpha) return false;
    any = true;
  }
  if (any) return true;
  float alpha = 1;
  // The alphas are multiplied on the way up because no widget here can give a finalAlpha: a widget
  // at 0.001 under a panel at 0.5 gives 0.0005, which counts as invisible.
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* w = FindWidget(*o)) alpha *= w->alpha();
    if (const auto* p = o->GetComponent<UIPanel>()) alpha *= p->alpha();
  }
  return alpha <= kVisibleAlpha;
}

bool HasEnabledCollider(const Object& object) {
  for (int i = 0; i < object.componentCount(); ++i) {
    const Component& c = object.component(i);
    if (!c.enabled()) continue;
    // Besides the 2D colliders only BoxCollider counts, and only on the object itself: a collider
    // on a child does not help.
    if (dynamic_cast<const Collider2D*>(&c) != nullptr || dynamic_cast<const BoxCollider*>(&c) != nullptr)
      return true;
  }
  return false;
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
  // Starts inside out, so the first corner sets all four bounds. The smallest and largest values
  // then enclose a rotated widget too.
  float x0 = kInfinity;
  float y0 = kInfinity;
  float x1 = -kInfinity;
  float y1 = -kInfinity;
  for (const Vec3& corner : corners) {
    const Vec3 s = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    // Projected points have y going up and the result has y going down: on a screen 720 high, a
    // corner at 700 becomes 20.
    y0 = std::min(y0, height - s.y);
    y1 = std::max(y1, height - s.y);
  }
  info.screenRect = {x0, y0, x1 - x0, y1 - y0};
  if (const auto* label = dynamic_cast<const UILabel*>(widget)) info.labelText = label->text();
  if (const auto* sprite = dynamic_cast<const UISprite*>(widget)) info.spriteName = sprite->spriteName();
  if (const auto* texture = dynamic_cast<const UITexture*>(widget)) {
    if (const TexturePtr picture = texture->mainTexture()) info.textureName = picture->name();
  }
  return info;
}

std::optional<Vec2> TouchPointOf(const Object& object) {
  const UICamera* camera = CameraFor(object);
  if (camera == nullptr) return std::nullopt;
  Vec3 world;
  if (const UIWidget* widget = FindWidget(object)) {
    world = widget->worldCenter();
  } else if (const auto* box = object.GetComponent<BoxCollider2D>()) {
    // The offset is in the object's own space, so it goes through the transform to follow the
    // object's rotation and scale as well as its position.
    world = object.transform().TransformPoint({box->offset.x, box->offset.y, 0});
  } else if (object.GetComponent<Collider2D>() != nullptr) {
    world = object.transform().position();
  } else {
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(world).xy();
}

bool IsTappable(const Object& object) { return CheckTap(object).refusal == TapRefusal::None; }

TapCheck CheckTap(const Object& object) {
  const auto point = TouchPointOf(object);
  UISystem* system = UISystem::Current();
  std::optional<UIRaycastHit> hit;
  if (point && system != nullptr) hit = system->RaycastAt(*point);
  // The raycast alone decides whether it is tappable; the rest only explains a refusal.
  if (hit && hit->object.Get() == &object) return {};
  const UIWidget* widget = FindWidget(object);
  // The first reason that applies is given, so the order decides: a faded object that also lacks a
  // collider gives AlphaZero, not ColliderOff.
  if (!object.activeInHierarchy() || (widget != nullptr && !widget->enabled()) ||
      UnderSwitchedOffPanel(object))
    return {TapRefusal::Hidden};
  if (!point || system == nullptr) return {TapRefusal::NotOnScreen};
  if (widget != nullptr ? widget->finalAlpha() <= kVisibleAlpha : ColliderOnlyInvisible(object))
    return {TapRefusal::AlphaZero};
  if (!HasEnabledCollider(object)) return {TapRefusal::ColliderOff};
  // A hit left at this point is on another object, since one on this object has already returned.
  if (hit) return {TapRefusal::Covered, hit->object.Get()};
  return {TapRefusal::Missed};
}

}  // namespace engine
