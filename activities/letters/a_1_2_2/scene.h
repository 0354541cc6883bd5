#pragma once
// The scene of activity 1.2.2, the letter labyrinth: a hedge maze with twelve letter slots, the steered
// sheep, the door before the finish, the target-letter box, the joystick, the counter and the text that
// pops up between rounds, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_2_2 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 2, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_2_2
