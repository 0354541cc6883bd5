/*
 * Repeats a small rotation by message name: the string given to InvokeRepeating and CancelInvoke
 * must match the one registered in Messages.
 */
#include "framework/logic/step_rotate.h"

#include "engine/scene/transform.h"

namespace Common::Logic {

const engine::MessageTable& StepRotate::Messages() const {
  static const auto table =
      engine::MessageTable::For<StepRotate>(Behaviour::Messages(), {{"RotateStep", &StepRotate::RotateStep}});
  return table;
}

void StepRotate::OnEnable() { InvokeRepeating("RotateStep", 0, rate); }

void StepRotate::OnDisable() { CancelInvoke("RotateStep"); }

// The minus sign makes a positive step turn clockwise; at 30 degrees, twelve calls make a full
// turn.
void StepRotate::RotateStep() { transform().Rotate({0, 0, -step}); }

}  // namespace Common::Logic
