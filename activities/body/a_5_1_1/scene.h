#pragma once
// The scene of activity 5.1.1, sing-along: a choir of three sheep on a stage, a singer and a
// listener at each place, the play button and the three number buttons, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_5_1_1 {

inline constexpr Common::DataModel::ActivityId kActivity{5, 1, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_5_1_1
