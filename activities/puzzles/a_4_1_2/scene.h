#pragma once
// The scene of activity 4.1.2, butterfly wings: the butterfly with its two wings, the check button,
// the hint on the right wing and the hunter sheep running along the foot of the screen, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_4_1_2 {

inline constexpr Common::DataModel::ActivityId kActivity{4, 1, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_4_1_2
