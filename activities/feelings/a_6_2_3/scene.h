#pragma once
// The scene of activity 6.2.3, feeling words and faces: a row of word cards, a row of face cards,
// the walking animals and the end text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_6_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{6, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_6_2_3
