#pragma once
// The scene of activity 1.1.1, picture bubbles: the container with the templates of its picture and
// decorative bubbles, the speak button with its hint, and the level's sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_1_1 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 1, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_1_1
