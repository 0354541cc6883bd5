#pragma once
// The scene of activity 8.1.3, odd one out: the nine picture slots, the progress circles and the
// sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_1_3
