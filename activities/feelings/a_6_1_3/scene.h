#pragma once
// The scene of activity 6.1.3, inviting sheep to the dance: a stage behind two curtains, four sheep
// (one behind the curtains, three waiting at the sides), the song and the end text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_6_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{6, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_6_1_3
