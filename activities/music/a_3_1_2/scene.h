#pragma once
// The scene of activity 3.1.2, the cassette player: the cassette with its reels, the deck's five
// buttons, the song's title with the case button, two pulsing sound waves and the level's sheep.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_3_1_2 {

inline constexpr Common::DataModel::ActivityId kActivity{3, 1, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_3_1_2
