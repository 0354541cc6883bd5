#include "framework/logic/keep_across_scenes.h"

#include "engine/scene/world.h"

namespace Common::Logic {

void KeepAcrossScenes::Awake() {
  if (!target) target = &object();
  world().DontDestroyOnLoad(*target);
}

}  // namespace Common::Logic
