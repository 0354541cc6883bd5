#pragma once
// The cat that rises from below the screen's edge when the child taps a wrong bird, and sinks back.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/interface/sheep_animation_controller.h"

namespace a_3_3_2::Logic {

class Cat : public engine::Cloneable<Cat, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_2.Logic.Cat";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kRise = 200;
  static constexpr float kRiseTime = 1;

  // Scene value: animation 0 plays as it rises.
  engine::Handle<Common::Logic::SheepAnimationController> catController;

  void Show();
  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(catController); }
};

}  // namespace a_3_3_2::Logic
