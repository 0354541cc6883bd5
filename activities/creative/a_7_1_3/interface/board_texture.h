#pragma once
// The board of good or bad: the picture to judge, faded in and out.

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace a_7_1_3::Interface {

// On an object with a texture widget; invisible (alpha 0) from its creation until Show.
class BoardTexture : public engine::Cloneable<BoardTexture, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_3.Interface.BoardTexture";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // The current picture's answer.
  bool Good() const { return good; }
  // Shows `tex` at its pixel size and keeps its answer.
  void SetTexture(const engine::TexturePtr& tex, bool value);
  void Show();
  void Hide();

 protected:
  void Awake() override;

 private:
  bool good = false;
};

}  // namespace a_7_1_3::Interface
