#pragma once
// Turns its object in fixed steps about its own z axis, like the hand of a clock, while enabled.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Logic {

// The repeated call "RotateStep" starts at once when enabled and is cancelled when disabled.
class StepRotate : public engine::Cloneable<StepRotate, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.StepRotate";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  float rate = 0.1f;  // seconds between steps
  float step = 30;    // degrees, clockwise on screen

  void RotateStep();

  const engine::MessageTable& Messages() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Logic
