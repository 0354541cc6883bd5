#pragma once
// The scene of activity 4.1.1, eggs and chickens: the row of hens, the nests with their eggs, the
// sheep, the counter, the hints and the opening instructions, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_4_1_1 {

inline constexpr Common::DataModel::ActivityId kActivity{4, 1, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_4_1_1
