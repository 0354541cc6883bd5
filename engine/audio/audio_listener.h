#pragma once
// The listener: where a scene hears from, and the master volume of everything heard (sound on/off).
// Sound has no position here, so the listener's place and count do not change what is heard.

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// Can be added at any time, like any component. A scene without one is not silent: the master
// volume alone decides what every source is multiplied by.
class AudioListener : public Cloneable<AudioListener, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.AudioListener";
  std::string_view TypeName() const override { return kTypeName; }

  // The master volume, 0..1, of the running world's Audio (1 when no world runs). It lasts as long
  // as the world, across scene loads, and applies from the end of the frame it is set in.
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
