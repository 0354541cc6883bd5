#pragma once
// The album's large frame: the photo last chosen, fitted into the frame's box at once.

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"

namespace a_8_3_1::Logic {

// On the object of the frame's texture widget, beside its StretchTexture.
class Frame : public engine::Cloneable<Frame, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_1.Logic.Frame";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<engine::UITexture> uiTexture;

  // Shows the photo, fitted at once.
  void SetTexture(const engine::TexturePtr& texture);
  engine::TexturePtr Texture() const;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<StretchTexture> stretch;
};

}  // namespace a_8_3_1::Logic
