#include "app/scenes.h"

#include "activities/letters/a_1_2_1/scene.h"
#include "activities/maths/a_2_1_1/scene.h"
#include "app/shell_scene.h"
#include "engine/scene/world.h"

namespace app {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(0, "Shell", BuildShellScene);
  world.RegisterScene(1, "Empty", [](engine::World&, engine::Scene&) {});
  world.RegisterScene(5, "a_1_2_1", a_1_2_1::BuildScene_1_2_1);
  world.RegisterScene(11, "a_2_1_1", a_2_1_1::BuildScene_2_1_1);
}

}  // namespace app
