#pragma once
// The scene of activity 3.2.3, the sheep choir: the stage, four singing sheep with their voices, the
// darkness over the stage, the intro and the end text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_2_3
