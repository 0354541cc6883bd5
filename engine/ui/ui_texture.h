#pragma once
// Texture widgets: a whole picture (or the part a UV rectangle picks) drawn over the widget's
// rectangle. The texture is held weakly, so a picture its owner destroys simply stops drawing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class UITexture : public Cloneable<UITexture, UIWidget> {
 public:
  static constexpr std::string_view kTypeName = "engine.UITexture";
  std::string_view TypeName() const override { return kTypeName; }

  // The part of the picture shown, in texture coordinates with the origin at the bottom left.
  Rect uvRect{0, 0, 1, 1};
  UIFlip flip = UIFlip::Nothing;

  TexturePtr mainTexture() const { return texture_.lock(); }
  // None draws nothing; every frame draws whatever the texture holds then.
  void SetMainTexture(TextureRef texture) { texture_ = std::move(texture); }
  // The picture's size in pixels, or (0, 0) without one.
  Vec2 nativeSize() const;
  // Takes the picture's pixel size.
  void MakePixelPerfect() override;

  // The pictures that clips and sprite states may show by name: a "spriteName" value puts the
  // picture of that name on the widget, its size unchanged. Held weakly, like the main texture.
  struct NamedTexture {
    std::string name;
    TextureRef texture;
  };
  std::vector<NamedTexture> animationFrames;
  bool SetAnimatedString(std::string_view property, std::string_view value) override;

  TexturePtr OnFill(UIGeometry& geometry) override;

 private:
  TextureRef texture_;
  std::string unknownFrame_;  // the last name not found, reported once
};

}  // namespace engine
