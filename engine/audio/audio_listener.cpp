/*
 * Forwards the master volume to the current world's Audio. Reading falls back to 1 without a world
 * or service; setting without a world does nothing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace engine {

float AudioListener::volume() {
  World* world = World::Current();
  const Audio* audio = world != nullptr ? world->FindService<Audio>() : nullptr;
  return audio != nullptr ? audio->masterVolume() : 1.f;
}

void AudioListener::SetVolume(float volume) {
  if (World* world = World::Current()) {
    world->Service<Audio>().SetMasterVolume(volume);
  }
}

}  // namespace engine
