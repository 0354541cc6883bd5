#pragma once
// Sprites: a picture from an atlas by name, drawn whole (simple), as a 9-slice that keeps its
// borders (sliced), or in part by a fill amount (filled), and mirrored on either axis.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture_atlas.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class UISprite : public Cloneable<UISprite, UIWidget> {
 public:
  static constexpr std::string_view kTypeName = "engine.UISprite";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Type { Simple, Sliced, Filled };
  // Radial360 sweeps clockwise from the top (counter-clockwise with `invert`); Horizontal fills
  // from the left and Vertical from the bottom (from the other side with `invert`).
  enum class FillDirection { Horizontal, Vertical, Radial360 };

  Type type = Type::Simple;
  UIFlip flip = UIFlip::Nothing;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;
  bool fillCenter = true;  // a sliced sprite draws its middle

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  // Without an atlas of its own the sprite takes its name from its UI root's atlas when that has it,
  // else from the UI's default atlas (UISystem::defaultAtlas).
  const std::shared_ptr<const TextureAtlas>& atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<const TextureAtlas> atlas);
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string_view name);

  // The sprite in its atlas, or none (no atlas, or a name it lacks: logged once).
  const std::optional<SpriteFrame>& frame() const;
  // The sprite's natural size in pixels, or (0, 0) without one.
  Vec2 nativeSize() const;
  // Simple and filled sprites take their natural size; sliced ones keep theirs.
  void MakePixelPerfect() override;

  TexturePtr OnFill(UIGeometry& geometry) override;
  bool ReadTweenProp(Prop prop, Vec4& value) const override;
  void WriteTweenProp(Prop prop, const Vec4& value) override;
  // "spriteName" from clips and sprite states; the size stays as it is.
  bool SetAnimatedString(std::string_view property, std::string_view value) override;
  // "fillAmount" (a ring that fills as a hold goes on), and the widget's alpha and colour.
  bool SetAnimatedFloat(std::string_view property, float value) override;

 private:
  // The atlas the name is looked up in, given the root's and the default one.
  const std::shared_ptr<const TextureAtlas>& ResolvedAtlas(
      const std::shared_ptr<const TextureAtlas>& rootAtlas,
      const std::shared_ptr<const TextureAtlas>& defaultAtlas) const;
  void FillSliced(UIGeometry& geometry, const SpriteFrame& frame, const Rect& rect) const;
  void FillFilled(UIGeometry& geometry, const Rect& uv, const Rect& rect) const;

  std::shared_ptr<const TextureAtlas> atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
  // The last lookup, kept until the name or atlas changes.
  mutable std::optional<SpriteFrame> frame_;
  // The atlases the lookup was made with, held so that neither can be another at its address.
  mutable std::shared_ptr<const TextureAtlas> frameAtlas_;
  mutable std::shared_ptr<const TextureAtlas> frameRootAtlas_;
  mutable std::shared_ptr<const TextureAtlas> frameDefaultAtlas_;
  mutable bool frameValid_ = false;
  mutable bool warnedNoAtlas_ = false;
};

}  // namespace engine
