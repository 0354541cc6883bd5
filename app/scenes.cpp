#include "app/scenes.h"

#include "app/shell_scene.h"
#include "engine/scene/world.h"

namespace app {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(0, "Shell", BuildShellScene);
  world.RegisterScene(1, "Empty", [](engine::World&, engine::Scene&) {});
}

}  // namespace app
