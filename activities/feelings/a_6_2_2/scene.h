#pragma once
// The scene of activity 6.2.2, blocks for the path: three side-view levels, each a path with gaps,
// its blocks to drag into them, the walking sheep and the caged one; the level counter and the
// banner, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_6_2_2 {

inline constexpr Common::DataModel::ActivityId kActivity{6, 2, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_6_2_2
