#pragma once
// The scene of activity 1.2.3, listen and pick: the four pictures with their marks and hints, the speak
// button, the caption, the round counter, the level's sheep and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_2_3
