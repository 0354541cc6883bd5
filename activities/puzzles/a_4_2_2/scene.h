#pragma once
// The scene of activity 4.2.2, picture positions: two 3 x 3 grids side by side, the level counter,
// the sheep and the final text.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_4_2_2 {

inline constexpr Common::DataModel::ActivityId kActivity{4, 2, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_4_2_2
