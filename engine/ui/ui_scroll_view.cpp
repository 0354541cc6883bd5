/*
 * Scrolls by moving the panel's transform and shifting its clip offset the other way. In the
 * panel's local space the content therefore stays where it is and the clip region slides over it,
 * so bounds() is unchanged by a move while clipRect() shifts by minus the delta. Drag,
 * SetDragAmount and RestrictWithinBounds each work out a delta from these two rectangles or the
 * pointer and hand it to MoveRelative.
 */
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

UIPanel* UIScrollView::panel() const { return object().GetComponent<UIPanel>(); }

std::optional<Rect> UIScrollView::bounds() const {
  const Transform& self = transform();
  bool any = false;
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;
  for (const UIWidget* w : object().GetComponentsInChildren<UIWidget>()) {
    // A widget on the view's own object is not content, so a background there does not stretch the
    // bounds.
    if (!w->isActiveAndEnabled() || &w->object() == &object()) continue;
    for (const Vec3& corner : w->worldCorners()) {
      const Vec3 p = self.InverseTransformPoint(corner);
      if (!any) {
        // The first corner seeds both extremes; starting from 0 would pull the origin into the
        // bounds of content that lies away from it.
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  if (!any) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect UIScrollView::clipRect() const {
  const UIPanel* p = panel();
  if (p == nullptr) return {};
  const Vec4 r = p->finalClipRegion();
  return {r.x - r.z / 2, r.y - r.w / 2, r.z, r.w};
}

void UIScrollView::MoveRelative(Vec2 delta) {
  Transform& t = transform();
  const Vec3 p = t.localPosition();
  t.SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
  if (UIPanel* pn = panel()) pn->clipOffset -= delta;
}

void UIScrollView::Drag(Vec2 screenDelta) {
  const UIRoot* root = UIRoot::Find(object());
  const float adjustment = root != nullptr ? root->pixelSizeAdjustment() : 1.f;
  // Pixels become UI units here; without a root above, one pixel counts as one unit.
  Vec2 delta = screenDelta * adjustment;
  if (!CanMoveHorizontally()) delta.x = 0;
  if (!CanMoveVertically()) delta.y = 0;
  if (delta.x == 0 && delta.y == 0) return;
  MoveRelative(delta);
  if (restrictWithinPanel) RestrictWithinBounds();
}

namespace {

// How far content [c0, c1] must move to sit inside region [r0, r1]; a content smaller than the
// region goes to `startAtMin` ? its low edge : its high edge.
float Constrain(float c0, float c1, float r0, float r1, bool startAtMin) {
  // Content [20, 120] in region [0, 300] moves by -20 to the low edge, or by 180 to the high edge.
  // Larger content moves only to close a gap: [10, 500] moves by -10, while [-50, 500] already
  // covers the region and stays.
  if (c1 - c0 <= r1 - r0) return startAtMin ? r0 - c0 : r1 - c1;
  if (c0 > r0) return r0 - c0;
  if (c1 < r1) return r1 - c1;
  return 0;
}

}  // namespace

bool UIScrollView::RestrictWithinBounds() {
  const auto b = bounds();
  if (!b || panel() == nullptr) return false;
  const Rect c = clipRect();
  Vec2 move;
  if (CanMoveHorizontally()) move.x = Constrain(b->x, b->x + b->width, c.x, c.x + c.width, true);
  // Y grows upwards, so short content is held at the high edge, its top.
  if (CanMoveVertically()) move.y = Constrain(b->y, b->y + b->height, c.y, c.y + c.height, false);
  if (move.x == 0 && move.y == 0) return false;
  MoveRelative(move);
  return true;
}

void UIScrollView::SetDragAmount(float x, float y, bool /*updateScrollbars*/) {
  const auto b = bounds();
  if (!b || panel() == nullptr) return;
  const Rect c = clipRect();
  Vec2 move;
  if (CanMoveHorizontally()) {
    const float spare = std::max(0.f, b->width - c.width);
    // The spare length is what the region cannot show. Content 500 wide in a region 300 wide has
    // 200 spare, so an amount of 0.5 puts its left edge 100 left of the region's.
    move.x = (c.x - x * spare) - b->x;
  }
  if (CanMoveVertically()) {
    const float spare = std::max(0.f, b->height - c.height);
    // Measured from the top edges: at 1 the content's top is the whole spare height above the
    // region's, which brings the bottom edges together.
    move.y = (c.y + c.height + y * spare) - (b->y + b->height);
  }
  if (move.x != 0 || move.y != 0) MoveRelative(move);
}

void UIScrollView::ResetPosition() { SetDragAmount(0, 0, false); }

void UIScrollView::UpdatePosition() {
  if (restrictWithinPanel) RestrictWithinBounds();
}

}  // namespace engine
