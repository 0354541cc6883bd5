#pragma once
// The scene of activity 1.3.3, code words: the board of a word written in symbols, the key of the
// alphabet, the picture frame, the door and the sheep, the curtain and the treasure scene, built in
// code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_3_3 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 3, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_3_3
