#include "activities/letters/a_1_2_2/logic/door_controller.h"

#include "engine/tween/tween.h"

namespace a_1_2_2::Logic {

void DoorController::MoveTo(const engine::Handle<engine::Object>& point) {
  if (const auto* marker = point.Get()) {
    // The marker's height in the door's parent's space, which is where the door's local y lives.
    float y = marker->transform().position().y;
    if (const auto* parent = object().parent()) y -= parent->transform().position().y;
    engine::Tween::KillAll(object().transform());
    engine::Tween::To(object().transform(), engine::Prop::LocalPositionY, y, kMoveTime);
  }
  if (auto* source = audioSource.Get()) source->Play();
}

}  // namespace a_1_2_2::Logic
