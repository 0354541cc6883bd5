#pragma once
// The scene of activity 8.2.1, hidden insects: three places, each hiding eight insect shades,
// the sheep, the fade cover and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_2_1 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 2, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_2_1
