/*
 * Finds or adds the audio source in Awake, then restarts it whenever the message table routes a
 * trigger entry here.
 */
#include "foundation/components/water.h"

#include "engine/scene/object.h"

void Water::Awake() {
  engine::AudioSource* found = object().GetComponent<engine::AudioSource>();
  source = found != nullptr ? found : &object().AddComponent<engine::AudioSource>();
}

void Water::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
  // If the handle resolves to nothing, the contact passes in silence.
  if (engine::AudioSource* s = source.Get()) {
    s->SetTime(0);
    s->Play();
  }
}

const engine::MessageTable& Water::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<Water>(
      Behaviour::Messages(), {{"OnTriggerEnter2D", &Water::OnTriggerEnter2D}});
  return table;
}
