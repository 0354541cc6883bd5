#pragma once
// The scene of activity 4.2.1, shape outlines: per level a model construction and its outlined places,
// the palette of shapes, the level arrows, two sheep behind and the final text.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_4_2_1 {

inline constexpr Common::DataModel::ActivityId kActivity{4, 2, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_4_2_1
