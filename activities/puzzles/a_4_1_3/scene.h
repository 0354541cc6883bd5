#pragma once
// The scene of activity 4.1.3, pegs and rubber bands: the model hand, the child's hand, the palette of
// bands, the check button, the counter, the hints and the pop-up, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_4_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{4, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_4_1_3
