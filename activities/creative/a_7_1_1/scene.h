#pragma once
// The scene of activity 7.1.1, dressing the sheep: the three rows of clothes with their arrows, the
// sheep, the curtain with its peg, and the check and replay buttons, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_7_1_1 {

inline constexpr Common::DataModel::ActivityId kActivity{7, 1, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_7_1_1
