#pragma once
// World sprites: a texture or an atlas sprite drawn at its object's transform, sized by its
// pixels per unit, tinted, mirrored, and sorted by sorting layer and order.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animatable.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
struct WorldToDraw;

// The picture is centred on the object's position and spans (pixel size / pixelsPerUnit) world
// units, then takes the transform's rotation and scale. Cameras draw it when its object's layer is
// in their culling mask. Order: sorting layer (RenderSystem::SetSortingLayers), then sortingOrder,
// then farther (greater world z) first, then the order the sprites were enabled in.
class SpriteRenderer : public Cloneable<SpriteRenderer, Behaviour>, public Animatable {
 public:
  static constexpr std::string_view kTypeName = "engine.SpriteRenderer";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kDefaultPixelsPerUnit = 100;

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  float pixelsPerUnit = kDefaultPixelsPerUnit;

  // A whole texture, held weakly: it stops drawing when its owner lets it go.
  void SetTexture(const TextureRef& texture);
  // A sprite of an atlas by name; a name the atlas lacks draws nothing (the atlas logs it once).
  void SetSprite(std::shared_ptr<const TextureAtlas> atlas, std::string_view name);
  // Nothing to draw.
  void Clear();

  const std::string& spriteName() const { return spriteName_; }
  const std::shared_ptr<const TextureAtlas>& atlas() const { return atlas_; }
  // The texture drawn now (the atlas page or the texture set), or null.
  TexturePtr texture() const;
  // The natural size in pixels of what is drawn, and in world units before the transform.
  Vec2 pixelSize() const;
  Vec2 size() const;

  // Clips and sprite states set "alpha", "color.r" to "color.a", and "spriteName": a sprite of the
  // atlas in use (a renderer without one reports the name once and draws on as it was).
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool SetAnimatedString(std::string_view property, std::string_view value) override;

  // Adds the sprite's quad and returns its texture, which must stay alive until the list is drawn;
  // null when there is nothing to draw.
  TexturePtr AppendTo(DrawList& list, const WorldToDraw& toDraw) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  TextureRef texture_;
  std::shared_ptr<const TextureAtlas> atlas_;
  std::string spriteName_;
  std::optional<SpriteFrame> frame_;
  std::uint64_t sequence_ = 0;
  bool warnedNoAtlas_ = false;
};

}  // namespace engine
