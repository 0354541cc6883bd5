#pragma once
// The scene of activity 5.1.2, posable dummy: a jointed dummy seen from the front and from the
// side, its limbs turned by dragging, the two view buttons and the blinking sheep, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_5_1_2 {

inline constexpr Common::DataModel::ActivityId kActivity{5, 1, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_5_1_2
