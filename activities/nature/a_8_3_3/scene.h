#pragma once
// The scene of activity 8.3.3, related pictures: the big window, the three small windows, the
// bulbs, the check button and the sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_3_3 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 3, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_3_3
