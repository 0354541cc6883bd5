#pragma once
// The scene of activity 7.1.3, good or bad: the board with its picture, the start button, the two
// faces, the progress circles and three sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_7_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{7, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_7_1_3
