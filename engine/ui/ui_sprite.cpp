/*
 * Turns a sprite name into an atlas frame, and the frame into quads or a fan of triangles over the
 * widget's rectangle. OnFill takes the frame from frame(), emits the shape for the sprite's type
 * and returns the texture to draw it with, or null when there is nothing to draw. The lookup is
 * cached and repeated only after a setter clears frameValid_ or the root's or default atlas has
 * changed. Mirroring alters texture coordinates and, for slices, which border lies on which side;
 * the rectangle stays the same.
 */
#include "engine/ui/ui_sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The texture coordinate of a local point of `rect` when `uv` covers the whole rectangle.
Vec2 UvAt(Vec2 p, const Rect& rect, const Rect& uv) {
  const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
  // Local y grows upwards but texture rows count downwards, so this fraction is measured from the
  // top edge.
  const float fy = rect.height != 0 ? (rect.y + rect.height - p.y) / rect.height : 0;
  return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

}  // namespace

void UISprite::SetAtlas(std::shared_ptr<const TextureAtlas> atlas) {
  atlas_ = std::move(atlas);
  // The check in frame() compares only the root's and default atlases, so a change of the sprite's
  // own atlas has to drop the cached frame here.
  frameValid_ = false;
}

void UISprite::SetSpriteName(std::string_view name) {
  if (name == spriteName_) return;
  spriteName_.assign(name);  // keeps its room, so an animation switching frames allocates nothing
  frameValid_ = false;
}

bool UISprite::SetAnimatedString(std::string_view property, std::string_view value) {
  if (property != animated::kSpriteName) return false;
  SetSpriteName(value);
  return true;
}

bool UISprite::SetAnimatedFloat(std::string_view property, float value) {
  if (property != animated::kFillAmount) return UIWidget::SetAnimatedFloat(property, value);
  SetFillAmount(value);
  return true;
}

const std::shared_ptr<const TextureAtlas>& UISprite::ResolvedAtlas(
    const std::shared_ptr<const TextureAtlas>& rootAtlas,
    const std::shared_ptr<const TextureAtlas>& defaultAtlas) const {
  if (atlas_) return atlas_;
  // A root atlas that lacks the name is still chosen when there is no default, so the lookup then
  // fails as a missing name and not as a missing atlas.
  if (rootAtlas && (rootAtlas->Contains(spriteName_) || !defaultAtlas)) return rootAtlas;
  return defaultAtlas;
}

const std::optional<SpriteFrame>& UISprite::frame() const {
  // With an atlas of its own the sprite needs neither fallback, so the walk up to the root and the
  // service lookup are skipped.
  const UIRoot* root = atlas_ ? nullptr : UIRoot::Find(object());
  const std::shared_ptr<const TextureAtlas> noAtlas;
  const auto& rootAtlas = root != nullptr ? root->atlas : noAtlas;
  const auto& defaultAtlas = atlas_ ? noAtlas : world().Service<UISystem>().defaultAtlas;
  // The pointers are compared because the sprite is not told when a root's atlas is swapped or
  // when it moves below another root.
  if (frameValid_ && frameRootAtlas_ == rootAtlas && frameDefaultAtlas_ == defaultAtlas) return frame_;
  // Set before the lookup, so an empty name or a missing atlas is remembered as well and not tried
  // again on each call.
  frameValid_ = true;
  frameRootAtlas_ = rootAtlas;
  frameDefaultAtlas_ = defaultAtlas;
  frame_.reset();
  const auto& atlas = ResolvedAtlas(rootAtlas, defaultAtlas);
  frameAtlas_ = atlas;
  if (spriteName_.empty()) return frame_;
  if (!atlas) {
    if (!warnedNoAtlas_) {
      warnedNoAtlas_ = true;
      log::Warning("Sprite '" + spriteName_ + "' of '" + object().name() + "' has no atlas");
    }
    return frame_;
  }
  frame_ = atlas->Find(spriteName_);
  return frame_;
}

Vec2 UISprite::nativeSize() const {
  const auto& f = frame();
  if (!f) return {};
  return {static_cast<float>(f->rect.width), static_cast<float>(f->rect.height)};
}

void UISprite::MakePixelPerfect() {
  if (type == Type::Sliced) return;
  const auto& f = frame();
  if (!f) return;
  SetNativeDimensions(f->rect.width, f->rect.height);
}

TexturePtr UISprite::OnFill(UIGeometry& geometry) {
  const auto& f = frame();
  if (!f || !f->texture) return nullptr;
  const Rect rect = localRect();
  if (rect.width <= 0 || rect.height <= 0) return nullptr;
  switch (type) {
    case Type::Simple:
      geometry.AddQuad(rect, FlipUV(f->uv, flip));
      break;
    case Type::Sliced:
      // The OR is 0 only when all four borders are 0. The grid would then be just its middle cell,
      // so one quad does, and it is drawn whatever fillCenter says.
      if (f->border && (f->border->left | f->border->right | f->border->top | f->border->bottom) != 0) {
        FillSliced(geometry, *f, rect);
      } else {
        geometry.AddQuad(rect, FlipUV(f->uv, flip));
      }
      break;
    case Type::Filled:
      // Only the picture is mirrored, not the direction: a horizontally flipped Horizontal fill
      // still grows from the left.
      FillFilled(geometry, FlipUV(f->uv, flip), rect);
      break;
  }
  return f->texture;
}

void UISprite::FillSliced(UIGeometry& geometry, const SpriteFrame& f, const Rect& rect) const {
  const bool flipX = flip == UIFlip::Horizontally || flip == UIFlip::Both;
  const bool flipY = flip == UIFlip::Vertically || flip == UIFlip::Both;
  // Border widths in the sprite's pixels, which are UI units at the natural size; mirrored, the
  // right border shows on the left.
  float left = static_cast<float>(flipX ? f.border->right : f.border->left);
  float right = static_cast<float>(flipX ? f.border->left : f.border->right);
  float bottom = static_cast<float>(flipY ? f.border->top : f.border->bottom);
  float top = static_cast<float>(flipY ? f.border->bottom : f.border->top);
  // A widget smaller than its borders shrinks them alike.
  if (left + right > rect.width && left + right > 0) {
    // Borders of 20 and 20 in a width of 30 give a factor of 0.75, so each becomes 15 and the
    // middle column has no width left.
    const float k = rect.width / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > rect.height && top + bottom > 0) {
    const float k = rect.height / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};

  // Texture coordinates per sprite pixel. The cuts below use the full border widths, not the
  // shrunk ones, so a squeezed border still shows its whole picture.
  const float du = f.rect.width > 0 ? f.uv.width / static_cast<float>(f.rect.width) : 0;
  const float dv = f.rect.height > 0 ? f.uv.height / static_cast<float>(f.rect.height) : 0;
  const auto& b = *f.border;
  float us[4] = {f.uv.x, f.uv.x + static_cast<float>(b.left) * du,
                 f.uv.x + f.uv.width - static_cast<float>(b.right) * du, f.uv.x + f.uv.width};
  // Index 0 is the bottom edge: the last row of the texture.
  float vs[4] = {f.uv.y + f.uv.height, f.uv.y + f.uv.height - static_cast<float>(b.bottom) * dv,
                 f.uv.y + static_cast<float>(b.top) * dv, f.uv.y};
  // The drawn borders were swapped above to match this reversal. The coordinates now fall from
  // cell to cell, which gives each quad a negative uv width and mirrors it.
  if (flipX) std::reverse(std::begin(us), std::end(us));
  if (flipY) std::reverse(std::begin(vs), std::end(vs));

  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // Drops the cells of a border that is 0 and of a middle squeezed away.
      if (cell.width <= 0 || cell.height <= 0) continue;
      // The quad's uv rectangle starts at its top-left corner: row + 1 is its top edge.
      const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      geometry.AddQuad(cell, uv);
    }
  }
}

void UISprite::FillFilled(UIGeometry& geometry, const Rect& uv, const Rect& rect) const {
  const float amount = fillAmount_;
  // Nothing is added at 0, though OnFill still returns the texture.
  if (amount <= 0) return;
  // A full fill is the same quad in every direction, which leaves the code below only amounts
  // strictly between 0 and 1.
  if (amount >= 1) {
    geometry.AddQuad(rect, uv);
    return;
  }
  auto addPart = [&](const Rect& part) {
    // Two opposite corners are mapped through the whole rectangle, so a part shows just the piece
    // of the picture it covers instead of the full picture squeezed.
    const Vec2 tl = UvAt({part.x, part.y + part.height}, rect, uv);
    const Vec2 br = UvAt({part.x + part.width, part.y}, rect, uv);
    geometry.AddQuad(part, {tl.x, tl.y, br.x - tl.x, br.y - tl.y});
  };
  switch (fillDirection) {
    case FillDirection::Horizontal: {
      const float w = rect.width * amount;
      // At 0.25 of a width of 200 the part is 50 wide and starts at the left edge, or 150 further
      // right with invert.
      addPart({invert ? rect.x + rect.width - w : rect.x, rect.y, w, rect.height});
      return;
    }
    case FillDirection::Vertical: {
      const float h = rect.height * amount;
      addPart({rect.x, invert ? rect.y + rect.height - h : rect.y, rect.width, h});
      return;
    }
    case FillDirection::Radial360:
      break;
  }

  // A fan from the centre along the edge, from the top middle round to where the sweep ends.
  const Vec2 c = rect.Center();
  const float hw = rect.width / 2;
  const float hh = rect.height / 2;
  const float side = invert ? -1.f : 1.f;  // clockwise on screen is +x from the top
  const float sweep = amount * 2 * kPi;
  // The corners in sweep order, with the angle at which the sweep reaches each.
  const float cornerAngle = std::atan2(hw, hh);
  const Vec2 corners[4] = {{c.x + side * hw, c.y + hh},
                           {c.x + side * hw, c.y - hh},
                           {c.x - side * hw, c.y - hh},
                           {c.x - side * hw, c.y + hh}};
  // Angles are measured from the top, which is why atan2 takes the half width first. A 200 x 100
  // rectangle has its corners at about 63, 117, 243 and 297 degrees.
  const float angles[4] = {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle};

  // The geometry may already hold vertices, so the fan's indices are offset by their count.
  const int base = static_cast<int>(geometry.verts.size());
  auto push = [&](Vec2 p) { geometry.verts.push_back({p, UvAt(p, rect, uv)}); };
  push(c);
  push({c.x, c.y + hh});
  // Only corners the sweep has passed join the fan. An amount of 0.5 on a square sweeps 180
  // degrees past those at 45 and 135, then ends at the bottom middle.
  for (int i = 0; i < 4 && angles[i] < sweep; ++i) push(corners[i]);
  const float dx = side * std::sin(sweep);
  const float dy = std::cos(sweep);
  // Distance along the sweep's end direction to the left or right side, and below to the top or
  // bottom. The nearer one is where the ray leaves the rectangle. A direction almost parallel to a
  // pair of sides gets infinity, so the other pair decides.
  const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : kInfinity;
  const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : kInfinity;
  const float t = std::min(tx, ty);
  push({c.x + dx * t, c.y + dy * t});
  const int count = static_cast<int>(geometry.verts.size()) - base;
  // Vertex 0 is the centre, and each triangle joins it to two neighbouring points on the edge, so
  // the five vertices of a half-filled square make three triangles.
  for (int i = 1; i + 1 < count; ++i) {
    geometry.indices.push_back(base);
    geometry.indices.push_back(base + i);
    geometry.indices.push_back(base + i + 1);
  }
}

bool UISprite::ReadTweenProp(Prop prop, Vec4& value) const {
  if (prop == Prop::FillAmount) {
    value = {fillAmount_, 0, 0, 0};
    return true;
  }
  return UIWidget::ReadTweenProp(prop, value);
}

void UISprite::WriteTweenProp(Prop prop, const Vec4& value) {
  if (prop == Prop::FillAmount) {
    // The setter clamps, so a tween that overshoots cannot take the amount outside 0 to 1.
    SetFillAmount(value.x);
    return;
  }
  UIWidget::WriteTweenProp(prop, value);
}

}  // namespace engine
