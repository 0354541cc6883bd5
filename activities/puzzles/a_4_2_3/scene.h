#pragma once
// The scene of activity 4.2.3, the slice puzzle: a picture menu with the piece counts, and the board
// where the child puts the pieces of the chosen picture together.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_4_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{4, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_4_2_3
