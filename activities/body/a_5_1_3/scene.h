#pragma once
// The scene of activity 5.1.3, characters and shadows: nine coloured people in motion in their home
// slots, nine shadows to drop them on, and the instructions panel that fades before play, built in
// code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_5_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{5, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_5_1_3
