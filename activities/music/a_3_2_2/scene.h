#pragma once
// The scene of activity 3.2.2, the band composer: the palette of instruments with its arrows, the
// score's two bars, the play and clear buttons, the hints and the five tracks, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_2_2 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 2, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_2_2
