#pragma once
// The scene of activity 6.1.1, feeling robots: eight robots behind two sliding doors, a red button
// that opens them, a row of four faces to drag, the word label with its replay button, the sheep and
// the end text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_6_1_1 {

inline constexpr Common::DataModel::ActivityId kActivity{6, 1, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_6_1_1
