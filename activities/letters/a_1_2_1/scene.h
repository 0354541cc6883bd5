#pragma once
// The scene of activity 1.2.1, the alphabet board, built in code with every scene value it needs.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_2_1 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 2, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_2_1
