#pragma once
// The scene of activity 8.3.1, the photo album with a magnifier: the strip of thumbnails with its
// two arrows, the large frame and the magnifying glass, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_8_3_1 {

inline constexpr Common::DataModel::ActivityId kActivity{8, 3, 1};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_8_3_1
