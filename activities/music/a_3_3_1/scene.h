#pragma once
// The scene of activity 3.3.1, sound memory: eight face-down cards in two rows, the band of sheep
// below them and the end text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_3_1 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 3, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_3_1
