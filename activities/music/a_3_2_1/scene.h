#pragma once
// The scene of activity 3.2.1, instrument sound pairs: a row of sound cards, a row of picture cards,
// the conductor, the audience, the instrument's name and the end text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_2_1 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 2, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_2_1
