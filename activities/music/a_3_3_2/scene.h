#pragma once
// The scene of activity 3.3.2, birds' song memory: four birds on a branch, the cat below the screen's
// edge, the counter, the hints and the start button, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_3_2 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 3, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_3_2
