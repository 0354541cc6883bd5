/*
 * Ties each activity's identity to the function that builds its scene, and registers them all with
 * the world beside the shell and the empty scene. The table is the single list to extend: a new
 * activity needs its scene.h included above and one row below, and registration then picks it up
 * by walking the table. Scene numbers and folder names are not written here but asked of each
 * identity, so a row cannot carry a number that disagrees with its activity.
 */
#include "app/scenes.h"

#include "activities/body/a_5_1_1/scene.h"
#include "activities/body/a_5_1_2/scene.h"
#include "activities/body/a_5_1_3/scene.h"
#include "activities/body/a_5_2_1/scene.h"
#include "activities/body/a_5_2_3/scene.h"
#include "activities/body/a_5_3_3/scene.h"
#include "activities/creative/a_7_1_1/scene.h"
#include "activities/creative/a_7_1_3/scene.h"
#include "activities/creative/a_7_2_1/scene.h"
#include "activities/creative/a_7_2_3/scene.h"
#include "activities/creative/a_7_3_1/scene.h"
#include "activities/feelings/a_6_1_1/scene.h"
#include "activities/feelings/a_6_1_2/scene.h"
#include "activities/feelings/a_6_1_3/scene.h"
#include "activities/feelings/a_6_2_2/scene.h"
#include "activities/feelings/a_6_2_3/scene.h"
#include "activities/feelings/a_6_3_1/scene.h"
#include "activities/letters/a_1_1_1/scene.h"
#include "activities/letters/a_1_1_2/scene.h"
#include "activities/letters/a_1_1_3/scene.h"
#include "activities/letters/a_1_2_1/scene.h"
#include "activities/letters/a_1_2_2/scene.h"
#include "activities/letters/a_1_2_3/scene.h"
#include "activities/letters/a_1_3_1/scene.h"
#include "activities/letters/a_1_3_2/scene.h"
#include "activities/letters/a_1_3_3/scene.h"
#include "activities/maths/a_2_1_1/scene.h"
#include "activities/maths/a_2_1_2/scene.h"
#include "activities/maths/a_2_1_3/scene.h"
#include "activities/maths/a_2_2_1/scene.h"
#include "activities/maths/a_2_2_2/scene.h"
#include "activities/maths/a_2_2_3/scene.h"
#include "activities/maths/a_2_3_2/scene.h"
#include "activities/maths/a_2_3_3/scene.h"
#include "activities/music/a_3_1_1/scene.h"
#include "activities/music/a_3_1_2/scene.h"
#include "activities/music/a_3_1_3/scene.h"
#include "activities/music/a_3_2_1/scene.h"
#include "activities/music/a_3_2_2/scene.h"
#include "activities/music/a_3_2_3/scene.h"
#include "activities/music/a_3_3_1/scene.h"
#include "activities/music/a_3_3_2/scene.h"
#include "activities/music/a_3_3_3/scene.h"
#include "activities/nature/a_8_1_2/scene.h"
#include "activities/nature/a_8_1_3/scene.h"
#include "activities/nature/a_8_2_1/scene.h"
#include "activities/nature/a_8_2_2/scene.h"
#include "activities/nature/a_8_2_3/scene.h"
#include "activities/nature/a_8_3_1/scene.h"
#include "activities/nature/a_8_3_2/scene.h"
#include "activities/nature/a_8_3_3/scene.h"
#include "activities/puzzles/a_4_1_1/scene.h"
#include "activities/puzzles/a_4_1_2/scene.h"
#include "activities/puzzles/a_4_1_3/scene.h"
#include "activities/puzzles/a_4_2_1/scene.h"
#include "activities/puzzles/a_4_2_2/scene.h"
#include "activities/puzzles/a_4_2_3/scene.h"
#include "app/shell_scene.h"
#include "framework/logic/activity_controller.h"

namespace app {

// The array is static because the returned span only points at it: a local array would be gone
// once the function returned. It is filled on the first call and the same rows are handed out on
// every later one. Both halves of a row must come from the same namespace, since the types are
// alike in every row and a mixed pair would compile, then open one activity under another's
// number. Rows need not be sorted or without gaps: the 3_3 rows stand before the 3_1 rows, and
// 2_2_3 is followed by 2_3_2.
std::span<const ActivityScene> ActivityScenes() {
  // One line per activity: the formatter would pack the lines into pairs once there are five.
  // clang-format off
  static const ActivityScene scenes[] = {
      {a_1_1_1::kActivity, a_1_1_1::BuildScene},
      {a_1_1_2::kActivity, a_1_1_2::BuildScene},
      {a_1_1_3::kActivity, a_1_1_3::BuildScene},
      {a_1_2_1::kActivity, a_1_2_1::BuildScene},
      {a_1_2_2::kActivity, a_1_2_2::BuildScene},
      {a_1_2_3::kActivity, a_1_2_3::BuildScene},
      {a_1_3_1::kActivity, a_1_3_1::BuildScene},
      {a_1_3_2::kActivity, a_1_3_2::BuildScene},
      {a_1_3_3::kActivity, a_1_3_3::BuildScene},
      {a_2_1_1::kActivity, a_2_1_1::BuildScene},
      {a_2_1_2::kActivity, a_2_1_2::BuildScene},
      {a_2_1_3::kActivity, a_2_1_3::BuildScene},
      {a_2_2_1::kActivity, a_2_2_1::BuildScene},
      {a_2_2_2::kActivity, a_2_2_2::BuildScene},
      {a_2_2_3::kActivity, a_2_2_3::BuildScene},
      {a_2_3_2::kActivity, a_2_3_2::BuildScene},
      {a_2_3_3::kActivity, a_2_3_3::BuildScene},
      {a_3_3_1::kActivity, a_3_3_1::BuildScene},
      {a_3_3_2::kActivity, a_3_3_2::BuildScene},
      {a_3_3_3::kActivity, a_3_3_3::BuildScene},
      {a_3_1_1::kActivity, a_3_1_1::BuildScene},
      {a_3_1_2::kActivity, a_3_1_2::BuildScene},
      {a_3_1_3::kActivity, a_3_1_3::BuildScene},
      {a_3_2_1::kActivity, a_3_2_1::BuildScene},
      {a_3_2_2::kActivity, a_3_2_2::BuildScene},
      {a_3_2_3::kActivity, a_3_2_3::BuildScene},
      {a_4_2_1::kActivity, a_4_2_1::BuildScene},
      {a_4_1_2::kActivity, a_4_1_2::BuildScene},
      {a_4_1_1::kActivity, a_4_1_1::BuildScene},
      {a_4_1_3::kActivity, a_4_1_3::BuildScene},
      {a_4_2_2::kActivity, a_4_2_2::BuildScene},
      {a_4_2_3::kActivity, a_4_2_3::BuildScene},
      {a_5_1_1::kActivity, a_5_1_1::BuildScene},
      {a_5_1_2::kActivity, a_5_1_2::BuildScene},
      {a_5_1_3::kActivity, a_5_1_3::BuildScene},
      {a_5_2_1::kActivity, a_5_2_1::BuildScene},
      {a_5_2_3::kActivity, a_5_2_3::BuildScene},
      {a_5_3_3::kActivity, a_5_3_3::BuildScene},
      {a_6_1_1::kActivity, a_6_1_1::BuildScene},
      {a_6_1_2::kActivity, a_6_1_2::BuildScene},
      {a_6_1_3::kActivity, a_6_1_3::BuildScene},
      {a_6_2_2::kActivity, a_6_2_2::BuildScene},
      {a_6_2_3::kActivity, a_6_2_3::BuildScene},
      {a_6_3_1::kActivity, a_6_3_1::BuildScene},
      {a_7_1_1::kActivity, a_7_1_1::BuildScene},
      {a_7_1_3::kActivity, a_7_1_3::BuildScene},
      {a_7_2_1::kActivity, a_7_2_1::BuildScene},
      {a_7_2_3::kActivity, a_7_2_3::BuildScene},
      {a_7_3_1::kActivity, a_7_3_1::BuildScene},
      {a_8_1_2::kActivity, a_8_1_2::BuildScene},
      {a_8_1_3::kActivity, a_8_1_3::BuildScene},
      {a_8_2_1::kActivity, a_8_2_1::BuildScene},
      {a_8_2_2::kActivity, a_8_2_2::BuildScene},
      {a_8_2_3::kActivity, a_8_2_3::BuildScene},
      {a_8_3_1::kActivity, a_8_3_1::BuildScene},
      {a_8_3_2::kActivity, a_8_3_2::BuildScene},
      {a_8_3_3::kActivity, a_8_3_3::BuildScene},
  };
  // clang-format on
  return scenes;
}

// Hands the world a number, a name and a builder for each scene. The builders are passed on, not
// called here, so this function creates no objects itself. The two fixed scenes take their numbers
// from ActivityController's constants, so that the code that asks for a scene and the code that
// registers it use the same values.
void RegisterScenes(engine::World& world) {
  world.RegisterScene(Common::Logic::ActivityController::kShellSceneIndex, "Shell", BuildShellScene);
  // The builder does nothing on purpose: this scene is wanted for being empty, and anything added
  // here would be present each time an activity is left.
  world.RegisterScene(Common::Logic::ActivityController::FakeSceneIndex, "Empty",
                      [](engine::World&, engine::Scene&) {});
  // The position of a row has no effect on the number its scene gets, so rows can be moved without
  // changing which activity a number opens. What matters is that identities differ, as two equal
  // ones would ask for the same number.
  for (const ActivityScene& scene : ActivityScenes()) {
    world.RegisterScene(scene.activity.Scene(), scene.activity.Folder(), scene.build);
  }
}

}  // namespace app
