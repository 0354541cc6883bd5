/*
 * Answers questions about a panel by walking from an object up through its parents: the nearest
 * panel, the alpha multiplied down to this one, and whether a world point lies inside the clip
 * regions on the way. A region is stored as centre and size, so finalClipRegion adds the offset to
 * the centre alone, and IsVisible and worldCorners take half the size to each side of its result.
 */
#include "engine/ui/ui_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace engine {

UIPanel* UIPanel::Find(const Object& object) { return object.GetComponentInParent<UIPanel>(); }

float UIPanel::finalAlpha() const {
  float a = alpha_;
  // Starts at the parent, so a widget on the panel's own object is not counted. A parent with both
  // a widget and a panel multiplies both in: 0.5 and 0.5 above a panel at 1 give 0.25.
  for (const Object* o = object().parent(); o != nullptr; o = o->parent()) {
    if (const auto* w = FindWidget(*o)) a *= w->alpha();
    if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha();
  }
  return a;
}

Vec4 UIPanel::finalClipRegion() const {
  return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z,
          baseClipRegion.w};
}

bool UIPanel::IsVisible(Vec3 worldPoint) const {
  for (const Object* o = &object(); o != nullptr; o = o->parent()) {
    const auto* p = o->GetComponent<UIPanel>();
    if (p == nullptr || !p->hasClipping()) continue;
    // Each region is tested in its own panel's space, since panels above may be moved or scaled
    // differently. A point exactly on an edge counts as inside.
    const Vec3 local = p->transform().InverseTransformPoint(worldPoint);
    const Vec4 r = p->finalClipRegion();
    if (local.x < r.x - r.z / 2 || local.x > r.x + r.z / 2 || local.y < r.y - r.w / 2 ||
        local.y > r.y + r.w / 2) {
      return false;
    }
  }
  return true;
}

std::array<Vec3, 4> UIPanel::worldCorners() const {
  const Vec4 r = finalClipRegion();
  const float x0 = r.x - r.z / 2;
  const float x1 = r.x + r.z / 2;
  const float y0 = r.y - r.w / 2;
  const float y1 = r.y + r.w / 2;
  return {transform().TransformPoint({x0, y0, 0}), transform().TransformPoint({x0, y1, 0}),
          transform().TransformPoint({x1, y1, 0}), transform().TransformPoint({x1, y0, 0})};
}

bool UIPanel::ReadTweenProp(Prop prop, Vec4& value) const {
  if (prop != Prop::Alpha) return false;
  value = {alpha_, 0, 0, 0};
  return true;
}

void UIPanel::WriteTweenProp(Prop prop, const Vec4& value) {
  if (prop == Prop::Alpha) SetAlpha(value.x);
}

}  // namespace engine
