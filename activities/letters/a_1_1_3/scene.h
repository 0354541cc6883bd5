#pragma once
// The scene of activity 1.1.3, the picture tablet: the tablet with its page picture and word, its two
// arrows and the speak button, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_1_3
