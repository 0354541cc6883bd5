#pragma once
// The scene of activity 8.1.2, animal halves: the animal's name with its speaking button, the two
// halves of the picture, the hint and the farmer sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_1_2 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 1, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_1_2
