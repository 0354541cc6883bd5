#pragma once
// The scene of activity 7.2.3, the monster builder: the monster of two halves with its head and body
// buttons, the night picture with its bats and tears, the music player and the gallery corner, built
// in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_7_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{7, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_7_2_3
