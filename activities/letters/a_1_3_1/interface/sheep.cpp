/*
 * Moves the object sideways each frame while its move flag is set, starts its sound on the first
 * such frame and raises an event once it has passed the right border.
 */
#include "activities/letters/a_1_3_1/interface/sheep.h"

#include "activities/letters/a_1_3_1/interface/car.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace a_1_3_1::Interface {

void Sheep::Update() {
  float x = 0;
  if (!move || !ViewportX(object(), x)) return;
  if (!playing) {
    playing = true;
    if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  }
  engine::Transform& t = object().transform();
  const engine::Vec3 at = t.position();
  t.SetPosition({at.x + velocity * engine::Time::deltaTime(), at.y, at.z});
  if (ViewportX(object(), x) && x > rightBorder) {
    // Cleared before the event goes out, so one walk raises it once.
    move = false;
    IsSheepInvisible.Raise(*this);
  }
}

}  // namespace a_1_3_1::Interface
