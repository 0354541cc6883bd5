#pragma once
// The scene of a free-play slice puzzle, for every activity built on the slice-puzzle base: the picture
// menu (a row of pictures scrolled by hold-to-scroll arrows, the six piece counts) and the puzzle
// screen (the board with its cut lines and places, the tray, the sheep, the return and restore
// buttons).
//
//   void BuildScene(engine::World& world, engine::Scene& scene) {
//     Kit::BuildSlicePuzzleScene<Logic::Activity_4_2_3>(world, scene, kActivity, {.pictureIds = {1, 2}});
//   }
//
// What it reads from the activity's own folder (the same in every language): the textures
// "sheep/happy_NN" (6), "sheep/squash_NN" (4) and "sheep/bounce_NN" (8) and the clips "ok", "wrong",
// "select" (a picture), "click" (a count, an arrow), "back" (return) and "restore"; from its atlas the
// sprite "puzzle/line" (white, stretched into the cut lines).

#include <vector>

#include "engine/scene/world.h"
#include "framework/datamodel/activity_id.h"
#include "framework/interface/slice_puzzle/puzzle_menu_activity.h"
#include "framework/scene/activity_root.h"

namespace Common::Kit {

struct SlicePuzzleSceneDef {
  // The picture ids the menu offers, in its order: one button each.
  std::vector<int> pictureIds;
  float returnDelay = 1;
};

// The board's box: every picture is made at this aspect.
inline constexpr int kPuzzleBoardWidth = 1000;
inline constexpr int kPuzzleBoardHeight = 750;

namespace detail {
void BuildSlicePuzzle(engine::Object& root, engine::Object& ui, a_4_2_3::Logic::PuzzleMenuActivity& activity,
                      SceneFiles& files, const SlicePuzzleSceneDef& def);
}  // namespace detail

template <class TActivity>
void BuildSlicePuzzleScene(engine::World& world, engine::Scene& scene, Common::DataModel::ActivityId id,
                           const SlicePuzzleSceneDef& def) {
  auto root = BuildActivityRoot<TActivity>(world, scene, id);
  detail::BuildSlicePuzzle(root.root, root.ui, root.activity, root.files, def);
}

}  // namespace Common::Kit
