#pragma once
// The scene of activity 1.3.2, the spelling walk: the word's picture and speak button, its letter slots,
// the floor of letters the steered sheep walks over, the flock that brings the sheep in and takes it
// away, the joystick, the counter of words and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_3_2 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 3, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_3_2
