#pragma once
// A sprite shown as a sequence of atlas frames, by name, at a fixed rate, looping for as long as the
// component is enabled; enabling it starts again from its first frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_5_2_1::Interface {

class SpriteFrames : public engine::Cloneable<SpriteFrames, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_1.Interface.SpriteFrames";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UISprite> sprite;
  std::vector<std::string> frames;
  float fps = 10;

  int Frame() const { return index_; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  int index_ = 0;
  float elapsed_ = 0;
};

}  // namespace a_5_2_1::Interface
