#pragma once
// The scene of activity 8.3.2, the farm picture puzzle: the slice puzzle's picture menu with the piece
// counts, and the board where the child puts the pieces of the chosen farm picture together.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_3_2 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 3, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_3_2
