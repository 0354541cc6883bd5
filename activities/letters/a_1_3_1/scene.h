#pragma once
// The scene of activity 1.3.1, word cards and sound cards: eight cards that show a word and eight that
// speak one, above a street of cars driving to and fro, with the sheep at the roadside, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_3_1 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 3, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_3_1
