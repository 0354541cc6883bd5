#pragma once
// The scene of activity 7.2.1, paint your name: the name screen (the field, the case and check
// buttons), the letters screen (the letters, the palette, the hints, the frame of the saved picture),
// the gallery corner and the walking animals, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_7_2_1 {

inline constexpr Common::DataModel::ActivityId kActivity{7, 2, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_7_2_1
