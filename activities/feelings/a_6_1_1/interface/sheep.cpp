/*
 * Moves the sheep left in Update once Walk has set the flag, scaling each step by the frame time
 * so that its speed does not hang on the frame rate.
 */
#include "activities/feelings/a_6_1_1/interface/sheep.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace a_6_1_1::Interface {

void Sheep::Walk() {
  move = true;
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

void Sheep::Update() {
  if (!move) return;
  engine::Vec3 at = transform().localPosition();
  at.x -= velocity * engine::Time::deltaTime();
  transform().SetLocalPosition(at);
}

}  // namespace a_6_1_1::Interface
