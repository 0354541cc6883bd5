#pragma once
// The scene of activity 2.2.1, domino chains: three levels of chains with empty slots, the loose
// dominoes that fill them with their turn buttons, the check button, the level counter, the sheep
// that walks after the finger and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_2_1 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 2, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_2_1
