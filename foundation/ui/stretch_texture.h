#pragma once
// Fits a texture widget or a sprite into a box every frame: stretched, scaled to fit, or scaled to
// fill and cropped about one of nine pivots, never enlarged past a limit of its native size.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch.h"

class StretchTexture : public engine::Cloneable<StretchTexture, Stretch> {
 public:
  static constexpr std::string_view kTypeName = "StretchTexture";
  std::string_view TypeName() const override { return kTypeName; }

  enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };
  enum class CropPivots { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  // Scene values. Without `widget` the box is (width, height), where 0 or less stands for the
  // screen's size in UI units.
  float width = 0;
  float height = 0;
  ScaleMode scaleMode = ScaleMode::ScaleToFit;
  CropPivots cropPivot = CropPivots::Center;
  engine::Handle<engine::UIWidget> widget;
  engine::Vec2 uvOffset;  // added to the crop rectangle's origin
  bool allowUpscale = true;
  // The largest enlargement as a factor of the native size; -1, or anything up to 1, is no limit.
  float maxUpscalePercent = -1;

  // Found at creation on the same object; the sprite only when there is no texture widget.
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<engine::UISprite> uiSprite;

  engine::UIWidget* Widget() const { return widget.Get(); }
  void SetWidget(engine::UIWidget* box) { widget = box; }
  // UI units per screen pixel, from the UI root; 1 without one.
  float ScaleFactor() const;

  void DoStretch() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(uiRoot);
    visitor(widget);
    visitor(uiTexture);
    visitor(uiSprite);
  }

 protected:
  void Awake() override;
};
