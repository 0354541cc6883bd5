#pragma once
// The hunter: a sheep that runs from one corner to the other and back, for ever, facing its way.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_texture_animation.h"

namespace a_4_1_2::Logic {

class ButterflyHunter : public engine::Cloneable<ButterflyHunter, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_2.Logic.ButterflyHunter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kRunTime = 5;

  // Scene values.
  engine::Handle<engine::Object> sheepTransform;
  engine::Handle<engine::Object> leftCorner;
  engine::Handle<engine::Object> rightCorner;
  engine::Handle<Common::Interface::UITextureAnimation> huntingAnimation;

  void HunterAnim();
  void HunterRunLeft();
  void HunterRunRight();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void RunTo(const engine::Object* corner, float facing, bool thenRight);
};

}  // namespace a_4_1_2::Logic
