#pragma once
// The scene of activity 6.1.2, the picture board for two: the two name fields with their circles and
// the start button, the board of twelve squares with its undo button, the picture sources on both
// sides, the hints, the congratulation and the gallery corner, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_6_1_2 {

inline constexpr Common::DataModel::ActivityId kActivity{6, 1, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_6_1_2
