#pragma once
// The scene of activity 8.2.2, finding the listed objects: two rows of six pictures, the side list of
// six, the jumping sheep and the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_2_2 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 2, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_2_2
