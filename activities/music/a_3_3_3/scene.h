#pragma once
// The scene of activity 3.3.3, composers' jukebox: the portrait, the composer's name and the piece's
// title, the player's five buttons and the blinking sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_3_3 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 3, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_3_3
