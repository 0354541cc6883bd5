#include "activities/nature/a_8_3_2/scene.h"

#include "activities/nature/a_8_3_2/logic/activity_8_3_2.h"
#include "engine/scene/world.h"
#include "framework/scene/slice_puzzle_scene.h"

namespace a_8_3_2 {

namespace {

// The farmyard, the stable, the pigsty, the harvest, the pasture and the bees, as config.xml lists them.
constexpr int kPictureCount = 6;
// Seconds from the last piece to the end of the finished puzzle's wait; play goes on meanwhile.
constexpr float kReturnDelay = 3;

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  Common::Kit::SlicePuzzleSceneDef def{.returnDelay = kReturnDelay};
  for (int id = 1; id <= kPictureCount; ++id) def.pictureIds.push_back(id);
  Common::Kit::BuildSlicePuzzleScene<Logic::Activity_8_3_2>(world, scene, kActivity, def);
}

}  // namespace a_8_3_2
