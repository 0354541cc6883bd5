/*
 * Holds the size, aspect-lock, alpha and rectangle arithmetic that widgets share. The public size
 * setters clamp at zero, apply the lock and then refit the collider if asked. The collider,
 * corners and centre are all derived from localRect, so in local space they depend on nothing but
 * size and pivot. Tweens go through the same setters and so obey the clamp and the lock, while
 * animated floats are applied to the colour itself.
 */
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_panel.h"

namespace engine {

void UIGeometry::AddQuad(const Rect& rect, const Rect& uv) {
  // Indices count from the vertices already present, so quads can share one geometry: a second
  // quad starts at 4 and adds 4, 5, 6, 4, 6, 7.
  const int base = static_cast<int>(verts.size());
  const float x0 = rect.x;
  const float y0 = rect.y;
  const float x1 = rect.x + rect.width;
  const float y1 = rect.y + rect.height;
  const float u0 = uv.x;
  const float v0 = uv.y;
  const float u1 = uv.x + uv.width;
  const float v1 = uv.y + uv.height;
  // Top-left, top-right, bottom-right, bottom-left; y up locally, v down in the texture.
  verts.push_back({{x0, y1}, {u0, v0}});
  verts.push_back({{x1, y1}, {u1, v0}});
  verts.push_back({{x1, y0}, {u1, v1}});
  verts.push_back({{x0, y0}, {u0, v1}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

Rect FlipUV(Rect uv, UIFlip flip) {
  if (flip == UIFlip::Horizontally || flip == UIFlip::Both) {
    // Starting from the far edge with a negated extent swaps the two edges: x 0.25 and width 0.5
    // become 0.75 and -0.5, which AddQuad turns into u running from 0.75 to 0.25.
    uv.x += uv.width;
    uv.width = -uv.width;
  }
  if (flip == UIFlip::Vertically || flip == UIFlip::Both) {
    uv.y += uv.height;
    uv.height = -uv.height;
  }
  return uv;
}

Vec2 UIWidget::PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft:
      return {0, 1};
    case Pivot::Top:
      return {0.5f, 1};
    case Pivot::TopRight:
      return {1, 1};
    case Pivot::Left:
      return {0, 0.5f};
    case Pivot::Center:
      return {0.5f, 0.5f};
    case Pivot::Right:
      return {1, 0.5f};
    case Pivot::BottomLeft:
      return {0, 0};
    case Pivot::Bottom:
      return {0.5f, 0};
    case Pivot::BottomRight:
      return {1, 0};
  }
  return {0.5f, 0.5f};
}

namespace {

int RoundUnits(float v) { return static_cast<int>(std::lround(std::max(0.f, v))); }

}  // namespace

void UIWidget::SetWidth(int width) {
  width_ = std::max(0, width);
  // The ratio is the divisor here, and SetNativeDimensions leaves it at 0 for a picture with
  // height but no width. At a ratio of 1.5, a width of 100 gives 66.67, rounded to 67.
  if (keepAspectRatio_ != AspectRatioSource::Free && aspectRatio_ > 0) {
    height_ = RoundUnits(static_cast<float>(width_) / aspectRatio_);
  }
  if (autoResizeBoxCollider) ResizeCollider();
}

void UIWidget::SetHeight(int height) {
  height_ = std::max(0, height);
  if (keepAspectRatio_ != AspectRatioSource::Free)
    width_ = RoundUnits(static_cast<float>(height_) * aspectRatio_);
  if (autoResizeBoxCollider) ResizeCollider();
}

// Under a lock one argument is ignored: based on width at a ratio of 2, (100, 80) becomes 100 x
// 50.
void UIWidget::SetDimensions(int width, int height) {
  switch (keepAspectRatio_) {
    case AspectRatioSource::Free:
      width_ = std::max(0, width);
      height_ = std::max(0, height);
      if (autoResizeBoxCollider) ResizeCollider();
      break;
    case AspectRatioSource::BasedOnWidth:
      SetWidth(width);
      break;
    case AspectRatioSource::BasedOnHeight:
      SetHeight(height);
      break;
  }
}

void UIWidget::SetNativeDimensions(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // A height of 0 keeps the previous ratio, since there is nothing to divide by.
  if (height_ > 0) aspectRatio_ = static_cast<float>(width_) / static_cast<float>(height_);
  if (autoResizeBoxCollider) ResizeCollider();
}

void UIWidget::SetRawDimensions(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (autoResizeBoxCollider) ResizeCollider();
}

void UIWidget::SetKeepAspectRatio(AspectRatioSource source) {
  keepAspectRatio_ = source;
  if (source != AspectRatioSource::Free && height_ > 0) {
    aspectRatio_ = static_cast<float>(width_) / static_cast<float>(height_);
  }
}

void UIWidget::AdjustDepth(Object& root, int amount) {
  for (UIWidget* w : root.GetComponentsInChildren<UIWidget>(true)) w->SetDepth(w->depth() + amount);
}

UIWidget* FindWidget(const Object& object) { return object.GetComponent<UIWidget>(); }

float UIWidget::finalAlpha() const {
  float a = alpha();
  // This object's own alpha is already in the product, so only its panel is added here and the
  // walk starts at the parent; starting at the object would count the widget twice. Alpha 0.5 in a
  // panel at 0.5 under a parent widget at 0.8 gives 0.2.
  const Object* o = &object();
  if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha();
  for (o = o->parent(); o != nullptr; o = o->parent()) {
    if (const auto* w = FindWidget(*o)) a *= w->alpha();
    if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha();
  }
  return a;
}

bool UIWidget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

UIPanel* UIWidget::panel() const { return UIPanel::Find(object()); }

Rect UIWidget::localRect() const {
  const Vec2 po = PivotOffset(pivot);
  const auto w = static_cast<float>(width_);
  const auto h = static_cast<float>(height_);
  // A 100 x 40 widget gives (-50, -20, 100, 40) with a centre pivot, and (0, -40, 100, 40) with a
  // top-left one, hanging below its origin.
  return {-po.x * w, -po.y * h, w, h};
}

std::array<Vec3, 4> UIWidget::localCorners() const {
  const Rect r = localRect();
  return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
          Vec3{r.x + r.width, r.y, 0}};
}

std::array<Vec3, 4> UIWidget::worldCorners() const {
  auto corners = localCorners();
  for (auto& c : corners) c = transform().TransformPoint(c);
  return corners;
}

Vec3 UIWidget::worldCenter() const {
  const Rect r = localRect();
  return transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void UIWidget::ResizeCollider() {
  // Assigning pivot does not lead here, so after a pivot change the box keeps its old offset until
  // the next resize that refits it or a direct call.
  auto* box = object().GetComponent<BoxCollider2D>();
  if (box == nullptr) return;
  const Rect r = localRect();
  box->size = {r.width, r.height};
  box->offset = r.Center();
}

TexturePtr UIWidget::OnFill(UIGeometry& /*geometry*/) { return nullptr; }

// Single numbers travel in x with the rest zero, matching what WriteTweenProp reads back. False
// means the property is not handled here, and value is left untouched.
bool UIWidget::ReadTweenProp(Prop prop, Vec4& value) const {
  switch (prop) {
    case Prop::Alpha:
      value = {alpha(), 0, 0, 0};
      return true;
    case Prop::Color:
      value = {color_.r, color_.g, color_.b, color_.a};
      return true;
    case Prop::Width:
      value = {static_cast<float>(width_), 0, 0, 0};
      return true;
    case Prop::Height:
      value = {static_cast<float>(height_), 0, 0, 0};
      return true;
    default:
      return false;
  }
}

void UIWidget::WriteTweenProp(Prop prop, const Vec4& value) {
  switch (prop) {
    case Prop::Alpha:
      SetAlpha(value.x);
      break;
    case Prop::Color:
      SetColor({value.x, value.y, value.z, value.w});
      break;
    case Prop::Width:
      // Sizes are whole units, so a slow tween moves in steps; rounding lets 99.6 land on 100
      // where a plain cast would give 99.
      SetWidth(static_cast<int>(std::lround(value.x)));
      break;
    case Prop::Height:
      SetHeight(static_cast<int>(std::lround(value.x)));
      break;
    default:
      break;
  }
}

bool UIWidget::SetAnimatedFloat(std::string_view property, float value) {
  return SetAnimatedColorChannel(color_, property, value);
}

}  // namespace engine
