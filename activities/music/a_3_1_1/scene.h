#pragma once
// The scene of activity 3.1.1, the robot's piano: thirteen keys, the robot arm that presses them, the
// stave the notes are written on, and the play and clear buttons.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_1_1 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 1, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_1_1
