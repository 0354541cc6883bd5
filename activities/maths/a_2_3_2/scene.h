#pragma once
// The scene of activity 2.3.2, adding two flocks: two tracks of walking sheep with their numbers, the
// pager of sums with its arrows, the check button and the counter of right sums, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_3_2 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 3, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_3_2
