#pragma once
// The scene of activity 5.3.3, dance speeds: the dancer, the two musician sheep, the speed dial
// with its arrow and the play panel, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_5_3_3 {

inline constexpr Common::DataModel::ActivityId kActivity{5, 3, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_5_3_3
