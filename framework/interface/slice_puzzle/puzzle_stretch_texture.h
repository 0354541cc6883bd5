#pragma once
// Keeps a piece's texture widget at the size of its cut and on its slice of the picture, every frame.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch.h"

namespace a_4_2_3::Interface {

// On the object of its texture widget. Only while the widget shows a picture does it set the texture
// rectangle (textureOffset, textureScale) and the size (width, height).
class PuzzleStretchTexture : public engine::Cloneable<PuzzleStretchTexture, Stretch> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Interface.PuzzleStretchTexture";
  std::string_view TypeName() const override { return kTypeName; }

  float width = 0;
  float height = 0;
  engine::Handle<engine::UIWidget> widget;  // scene value kept for the scene; not used
  engine::Vec2 textureOffset;
  engine::Vec2 textureScale{1, 1};
  // Found at creation on the same object when the scene leaves it empty.
  engine::Handle<engine::UITexture> uiTexture;

  void DoStretch() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(uiRoot);
    visitor(widget);
    visitor(uiTexture);
  }

 protected:
  void Awake() override;
};

}  // namespace a_4_2_3::Interface
