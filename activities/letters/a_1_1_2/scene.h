#pragma once
// The scene of activity 1.1.2, the initial vowel projector: the projector and its screen with the
// picture and the word, the five vowel buttons with their marks and hints, the case and speak buttons,
// and the jumping flock, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_1_1_2 {

inline constexpr Common::DataModel::ActivityId kActivity{1, 1, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_1_1_2
