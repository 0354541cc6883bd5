#pragma once
// The scene of activity 2.3.3, a path through the animal cycle: the header row of the four animals,
// the grid whose cells come from a pool, the sounds and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_3_3 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 3, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_3_3
