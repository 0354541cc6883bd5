#pragma once
// The scene of activity 5.2.3, building a face: a girl's and a boy's face to put together from six
// parts, the two gender buttons, the hair that changes style when tapped, the bulb and the sheep,
// built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_5_2_3 {

inline constexpr Common::DataModel::ActivityId kActivity{5, 2, 3};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_5_2_3
