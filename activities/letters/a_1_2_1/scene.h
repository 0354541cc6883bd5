#pragma once
// The scene of activity 1.2.1, the alphabet board, built in code with every scene value it needs.

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_2_1 {

void BuildScene_1_2_1(engine::World& world, engine::Scene& scene);

}  // namespace a_1_2_1
