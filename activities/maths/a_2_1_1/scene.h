#pragma once
// The scene of activity 2.1.1, turning notebooks to one number: the difficulty tiles, the notebooks
// with their pages, the check and back buttons and the level's sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_1_1 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 1, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_1_1
