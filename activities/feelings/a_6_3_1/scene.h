#pragma once
// The scene of activity 6.3.1, the sun under the clouds: the two name fields with their circles and
// the start button, the weather board of 25 squares, Drusela with her three reactions, the hints and
// the congratulation, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_6_3_1 {

inline constexpr Common::DataModel::ActivityId kActivity{6, 3, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_6_3_1
