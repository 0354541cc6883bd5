#pragma once
// One picture on the gallery's screen: a background, a border and the picture fitted into its box;
// the gallery's two items take turns sliding in and out.

#include <functional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"

namespace Common::Logic {

class GalleryItem : public engine::Cloneable<GalleryItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.GalleryItem";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMoveTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> background;
  engine::Handle<engine::UISprite> border;
  engine::Handle<engine::UITexture> uiTexture;
  // The fitter on the texture widget's object, taken at creation.
  engine::Handle<StretchTexture> stretch;

  // Colours the background and the border.
  void Init(engine::Color backgroundColor, engine::Color borderColor);
  // Kills any tween on the item and puts it at local x `posX`.
  void Init(float posX);
  // Slides the local x to `posX` over kMoveTime, then runs `callback` when there is one. A slide
  // still running on the item is dropped first (its callback never runs).
  void Move(float posX, std::function<void()> callback = {});

  // What the texture widget shows (held weakly: the picture's owner decides how long it lives).
  engine::TexturePtr texture() const;
  // Shows the picture (none: only the background) and refits it.
  void SetTexture(const engine::TexturePtr& picture);

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(background);
    visitor(border);
    visitor(uiTexture);
    visitor(stretch);
  }

 protected:
  void Awake() override;
};

}  // namespace Common::Logic
