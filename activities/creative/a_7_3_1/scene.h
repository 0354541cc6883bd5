#pragma once
// The scene of activity 7.3.1, filling containers: the creator dealing the pictures, the basket and
// the toy box, the sheep, the two instruction buttons and the gallery corner, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_7_3_1 {

inline constexpr Common::DataModel::ActivityId kActivity{7, 3, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_7_3_1
