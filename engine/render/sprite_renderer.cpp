/*
 * Turns a texture or an atlas sprite into one tinted quad in a draw list. The setters keep a
 * single source at a time, either the weak texture or the atlas with its looked-up frame; the size
 * queries and AppendTo read the frame first and fall back to the texture. Enabling adds the sprite
 * to the world's RenderSystem, and disabling removes it.
 */
#include "engine/render/sprite_renderer.h"

#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

void SpriteRenderer::SetTexture(const TextureRef& texture) {
  texture_ = texture;
  atlas_.reset();
  spriteName_.clear();
  frame_.reset();
}

void SpriteRenderer::SetSprite(std::shared_ptr<const TextureAtlas> atlas, std::string_view name) {
  texture_.reset();
  atlas_ = std::move(atlas);
  spriteName_.assign(name);  // keeps its room, so an animation switching frames allocates nothing
  // Looked up once and kept with its page texture, so drawing needs no search by name.
  frame_ = atlas_ ? atlas_->Find(name) : std::nullopt;
}

bool SpriteRenderer::SetAnimatedFloat(std::string_view property, float value) {
  return SetAnimatedColorChannel(color, property, value);
}

bool SpriteRenderer::SetAnimatedString(std::string_view property, std::string_view value) {
  if (property != animated::kSpriteName) return false;
  if (value == spriteName_) return true;
  if (!atlas_) {
    if (!warnedNoAtlas_) {
      warnedNoAtlas_ = true;
      log::Warning("SpriteRenderer on '" + object().Path() + "' has no atlas to find '" + std::string(value) +
                   "' in");
    }
    // True although nothing changes: false is kept for properties this method doesn't handle.
    return true;
  }
  SetSprite(atlas_, value);
  return true;
}

void SpriteRenderer::Clear() {
  texture_.reset();
  atlas_.reset();
  spriteName_.clear();
  frame_.reset();
}

TexturePtr SpriteRenderer::texture() const { return frame_ ? frame_->texture : texture_.lock(); }

Vec2 SpriteRenderer::pixelSize() const {
  if (frame_) return {static_cast<float>(frame_->rect.width), static_cast<float>(frame_->rect.height)};
  if (auto t = texture_.lock()) return {static_cast<float>(t->width()), static_cast<float>(t->height())};
  return {};
}

Vec2 SpriteRenderer::size() const { return pixelsPerUnit > 0 ? pixelSize() / pixelsPerUnit : Vec2{}; }

TexturePtr SpriteRenderer::AppendTo(DrawList& list, const WorldToDraw& toDraw) const {
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};
  if (frame_) {
    texture = frame_->texture;
    uv = frame_->uv;
  } else {
    texture = texture_.lock();
  }
  if (texture == nullptr || color.a <= 0) return nullptr;
  // A 200 by 100 picture at 100 pixels per unit is 2 by 1 units, so half is (1, 0.5).
  const Vec2 half = size() / 2;
  if (half.x <= 0 || half.y <= 0) return nullptr;

  const Transform& t = transform();
  const Vec3 centre = t.TransformPoint({0, 0, 0});
  // Subtracting the transformed centre leaves the half-axes with rotation and scale but no
  // position.
  const Vec3 ax = t.TransformPoint({half.x, 0, 0}) - centre;
  const Vec3 ay = t.TransformPoint({0, half.y, 0}) - centre;

  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  // Mirroring swaps texture coordinates and leaves the corners in place, so the quad's winding
  // stays the same.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const Vertex corners[4] = {
      {toDraw(centre - ax + ay), {u0, v0}, color},
      {toDraw(centre + ax + ay), {u1, v0}, color},
      {toDraw(centre + ax - ay), {u1, v1}, color},
      {toDraw(centre - ax - ay), {u0, v1}, color},
  };
  list.AddQuad(texture.get(), corners);
  return texture;
}

void SpriteRenderer::OnEnable() { world().Service<RenderSystem>().AddSprite(*this); }

void SpriteRenderer::OnDisable() {
  // The service may be absent here, and then there is nothing to leave.
  if (auto* system = world().FindService<RenderSystem>()) system->RemoveSprite(*this);
}

}  // namespace engine
