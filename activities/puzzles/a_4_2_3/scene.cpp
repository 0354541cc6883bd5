#include "activities/puzzles/a_4_2_3/scene.h"

#include "activities/puzzles/a_4_2_3/logic/activity_4_2_3.h"
#include "engine/scene/world.h"
#include "framework/scene/slice_puzzle_scene.h"

namespace a_4_2_3 {

namespace {

// The garden, the sea, the playground, space, the street, the forest, the kitchen and the circus, as
// config.xml lists them.
constexpr int kPictureCount = 8;
// Seconds from the last piece to the end of the finished puzzle's wait; play goes on meanwhile.
constexpr float kReturnDelay = 3;

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  Common::Kit::SlicePuzzleSceneDef def{.returnDelay = kReturnDelay};
  for (int id = 1; id <= kPictureCount; ++id) def.pictureIds.push_back(id);
  Common::Kit::BuildSlicePuzzleScene<Logic::Activity_4_2_3>(world, scene, kActivity, def);
}

}  // namespace a_4_2_3
