#pragma once
// The scene of activity 2.1.3, ordering four animation clips: the two columns of clip buttons, the
// four frame slots, the animation view with its play and pause buttons, and the music, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_1_3 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 1, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_1_3
