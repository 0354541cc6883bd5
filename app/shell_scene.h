#pragma once
// Scene 0, the app shell: its managers and every menu screen, built in code.

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace app {

void BuildShellScene(engine::World& world, engine::Scene& scene);

}  // namespace app
