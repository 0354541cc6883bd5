#pragma once
// The celebrating sheep's walk off the stage: once started it moves left every frame.

#include <string_view>

#include "engine/scene/component.h"

namespace a_6_1_1::Interface {

// On the sheep's object, with the audio source of its steps.
class Sheep : public engine::Cloneable<Sheep, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_1.Interface.Sheep";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  float velocity = 0.5f;  // units per second
  bool move = false;

  void Walk();

 protected:
  void Update() override;
};

}  // namespace a_6_1_1::Interface
