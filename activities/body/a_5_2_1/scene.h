#pragma once
// The scene of activity 5.2.1, memory pairs: the grid of cards, the row of dancing sheep and the end
// text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_5_2_1 {

inline constexpr Common::DataModel::ActivityId kActivity{5, 2, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_5_2_1
