#pragma once
// The scene of activity 3.1.3, the sound board: nine cells of wobbling pictures, the hint beside the
// board and two decorative frame animations, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_1_3
