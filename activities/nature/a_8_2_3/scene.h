#pragma once
// The scene of activity 8.2.3, life cycle ordering: four numbered slots, four stage pictures below them,
// the check button and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_2_3
