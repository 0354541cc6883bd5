#pragma once
// The scene of activity 2.1.2, rows with a missing character: four rows of the five farm animals,
// each lacking one, the tray of the missing ones with their dancers, and the check button, built in
// code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_1_2 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 1, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_1_2
