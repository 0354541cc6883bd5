// Anchors of widgets: the sides tied to the screen or to other widgets, and the frame's layout pass.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widget.h"

namespace engine {
namespace {

// Looks only at the raw slot and does not resolve the handle; whether the target can still be
// reached is settled during layout, through Get().
bool IsSet(const UIAnchor& anchor) { return anchor.target.RawSlot() != 0; }

// The target's rectangle in the local space of `space` (the world without one).
Rect TargetRect(const Object& target, const Transform* space) {
  // A root gives its screen rectangle and a widget its own corners. Any other object gives one
  // point four times, so its span is zero and an anchor's relative part has no effect on it.
  std::array<Vec3, 4> corners;
  if (const auto* root = target.GetComponent<UIRoot>()) {
    const Rect r = root->screenRectInUnits();
    const Transform& t = target.transform();
    corners = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
               t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
               t.TransformPoint({r.x + r.width, r.y, 0})};
  } else if (const UIWidget* widget = FindWidget(target)) {
    corners = widget->worldCorners();
  } else {
    corners.fill(target.transform().position());
  }
  // The first corner seeds all four limits; starting from zero would pull the origin into the box.
  // A target rotated against the space yields the upright box around its corners.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 p = space != nullptr ? space->InverseTransformPoint(corners[i]) : corners[i];
    x0 = i == 0 ? p.x : std::min(x0, p.x);
    y0 = i == 0 ? p.y : std::min(y0, p.y);
    x1 = i == 0 ? p.x : std::max(x1, p.x);
    y1 = i == 0 ? p.y : std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

UIAnchors UIAnchors::Stretch(Object& target, int inset) {
  // The far sides take the negated inset, so a positive one shrinks the widget: with an inset of
  // 10, a target spanning 0 to 200 gives lines at 10 and 190.
  return {.left = {target, 0, inset},
          .right = {target, 1, -inset},
          .bottom = {target, 0, inset},
          .top = {target, 1, -inset}};
}

UIAnchors UIAnchors::Point(Object& target, Vec2 relative, Vec2 offset) {
  // Only the left and bottom sides are tied, so layout moves the widget by those edges and leaves
  // its size alone. Offsets are rounded to whole units, halves away from zero: 2.5 becomes 3.
  return {.left = {target, relative.x, static_cast<int>(std::lround(offset.x))},
          .bottom = {target, relative.y, static_cast<int>(std::lround(offset.y))}};
}

bool UIWidget::isAnchored() const {
  return IsSet(anchors_.left) || IsSet(anchors_.right) || IsSet(anchors_.bottom) || IsSet(anchors_.top);
}

void UIWidget::SetAnchors(const UIAnchors& anchors) {
  anchors_ = anchors;
  SyncAnchorRegistration();
}

void UIWidget::SyncAnchorRegistration() {
  const bool wanted = isActiveAndEnabled() && isAnchored();
  // The flag mirrors membership in the system's list. AddAnchored does not look for duplicates, so
  // this return is what keeps repeated calls from listing the widget twice.
  if (wanted == anchorState_.registered) return;
  if (wanted) {
    world().Service<UISystem>().AddAnchored(*this);
  } else if (auto* system = world().FindService<UISystem>()) {
    system->RemoveAnchored(*this);
  }
  anchorState_.registered = wanted;
}

void UIWidget::OnEnable() { SyncAnchorRegistration(); }

void UIWidget::OnDisable() { SyncAnchorRegistration(); }

void UIWidget::VisitReferences(ReferenceVisitor& visitor) {
  visitor(anchors_.left.target);
  visitor(anchors_.right.target);
  visitor(anchors_.bottom.target);
  visitor(anchors_.top.target);
}

void UIWidget::UpdateAnchors() {
  // A pass of its own, so that every tie is followed once more.
  static int ownPass = -2;
  // Counts down from -2 while UISystem counts its passes up, so successive calls get different
  // numbers and the check for a pass already done does not stop them.
  UpdateAnchors(ownPass--);
}

void UIWidget::UpdateAnchors(int pass) {
  if (anchorState_.pass == pass) return;
  // Marked before any tie is followed, which ends cycles: if A is tied to B and B to A, the second
  // visit to A returns at once and B uses A's edges as they stand.
  anchorState_.pass = pass;
  if (!isAnchored()) return;

  const Transform* parent = transform().parent();
  // Where a side's line lies in the parent's space; none for a free side or a target gone.
  auto line = [&](const UIAnchor& anchor, bool horizontal) -> std::optional<float> {
    const Object* target = anchor.target.Get();
    if (target == nullptr || target == &object()) return std::nullopt;
    // The target is laid out first, so its rectangle is current whatever the order of the system's
    // list.
    if (UIWidget* tied = FindWidget(*target)) tied->UpdateAnchors(pass);
    const Rect r = TargetRect(*target, parent);
    const float start = horizontal ? r.x : r.y;
    const float span = horizontal ? r.width : r.height;
    // A target starting at 100 with a span of 200, relative 1 and absolute -10 puts the line at
    // 290.
    return start + anchor.relative * span + static_cast<float>(anchor.absolute);
  };
  const auto left = line(anchors_.left, true);
  const auto right = line(anchors_.right, true);
  const auto bottom = line(anchors_.bottom, false);
  const auto top = line(anchors_.top, false);

  Vec3 position = transform().localPosition();
  const Vec3 scale = transform().localScale();
  const Vec2 pivotOffset = PivotOffset(pivot);
  int newWidth = width_;
  int newHeight = height_;

  // With all four lines and a fixed ratio, the widget covers the whole area and may overhang it on
  // one axis. An area of 200 by 100 at ratio 4 first gives a height of 50, too little, so it
  // becomes 400 by 100.
  if (left && right && bottom && top && keepAspectRatio_ != AspectRatioSource::Free && aspectRatio_ > 0 &&
      scale.x > 0 && scale.y > 0) {
    const float spanWidth = std::max(0.f, *right - *left);
    const float spanHeight = std::max(0.f, *top - *bottom);
    float w = spanWidth;
    float h = spanWidth / aspectRatio_;
    if (h < spanHeight) {
      h = spanHeight;
      w = spanHeight * aspectRatio_;
    }
    // Rounded up so that the area stays covered; the small subtraction keeps float noise from
    // adding a unit, so 200.0004 gives 200 and not 201.
    newWidth = static_cast<int>(std::ceil(w / scale.x - 1e-3f));
    newHeight = static_cast<int>(std::ceil(h / scale.y - 1e-3f));
    // Centres the widget on the area whatever its pivot. For lines at 0 and 200, a width of 400,
    // scale 1 and a pivot offset of 0, the position is -100 and the edges fall at -100 and 300.
    position.x = (*left + *right) / 2 + (pivotOffset.x - 0.5f) * static_cast<float>(newWidth) * scale.x;
    position.y = (*bottom + *top) / 2 + (pivotOffset.y - 0.5f) * static_cast<float>(newHeight) * scale.y;
    if (newWidth != width_ || newHeight != height_) SetRawDimensions(newWidth, newHeight);
    transform().SetLocalPosition(position);
    return;
  }

  // One axis: its two lines, its scale, and the present edges of the widget in the parent's space.
  auto place = [&](std::optional<float> low, std::optional<float> high, float axisScale, float pivotAt,
                   int size, float& at, int& newSize) {
    // Written as a negation so that a NaN scale is turned away too; it also guards the division
    // below.
    if (!(axisScale > 0) || (!low && !high)) return;
    const float extent = static_cast<float>(size) * axisScale;
    const float lowEdge = at - pivotAt * extent;
    if (low && high) {
      // Lines that have crossed count as a span of zero. A span of 200 at scale 2 gives a size of
      // 100, and the pivot is placed by the unrounded span.
      const float span = std::max(0.f, *high - *low);
      newSize = static_cast<int>(std::lround(span / axisScale));
      at = *low + pivotAt * span;
    } else if (low) {
      // One line alone moves the widget and keeps its size: at position 50 with extent 40 and
      // pivot 0.5 the low edge is 30, so a line at 10 moves the position to 30.
      at += *low - lowEdge;
    } else {
      at += *high - (lowEdge + extent);
    }
  };
  place(left, right, scale.x, pivotOffset.x, width_, position.x, newWidth);
  place(bottom, top, scale.y, pivotOffset.y, height_, position.y, newHeight);
  if (newWidth != width_ || newHeight != height_) {
    if (newWidth != width_ && newHeight != height_) {
      SetDimensions(newWidth, newHeight);
    } else if (newWidth != width_) {
      SetWidth(newWidth);
    } else {
      SetHeight(newHeight);
    }
  }
  // Written after the size, so the position worked out from the lines is the one that stands.
  transform().SetLocalPosition(position);
}

void UISystem::AddAnchored(UIWidget& widget) { anchored_.emplace_back(widget); }

void UISystem::RemoveAnchored(UIWidget& widget) {
  const Handle<UIWidget> handle(widget);
  std::erase(anchored_, handle);
}

void UISystem::UpdateAnchors() {
  // A new number makes the pass stored in each widget out of date. A widget already laid out as
  // another's target returns at once when its own turn comes.
  ++anchorPass_;
  // The list does not change during the pass: laying out enables and disables nothing.
  for (const Handle<UIWidget>& handle : anchored_) {
    if (UIWidget* widget = handle.Get()) widget->UpdateAnchors(anchorPass_);
  }
}

}  // namespace engine
