#pragma once
// The scene of activity 2.2.3, odd one out: the row of five pictures with their hints, the round
// counter, the jumping flock and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_2_3
