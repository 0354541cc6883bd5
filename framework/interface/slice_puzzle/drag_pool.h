#pragma once
// The tray of a slice puzzle: hands out the pieces of one picture, shuffled into the tray grid's
// cells, counts the pieces on their places and makes the sheep react to every drop.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "foundation/numeric/range.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/slice_puzzle/draggable.h"
#include "framework/interface/slice_puzzle/puzzle_info.h"

namespace a_4_2_3::Logic {

class ActivityPuzzle;
class PuzzleController;

// Sheep animations: 0 the finished picture, 1 a wrong place, 2 waiting (from the start and while a
// piece is dragged).
//
// The count of pieces on their places is the number placed now: a piece counts once, and a restore
// takes back every piece it returns, so the puzzle completes only with every piece on the board.
class DragPool : public PooleableTypedBehaviour<Draggable> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.DragPool";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kFinished = 0;
  static constexpr int kWrong = 1;
  static constexpr int kWaiting = 2;
  static constexpr float kStepY = -20;

  // Scene values.
  engine::Handle<Common::Logic::SheepAnimationController> sheep;
  engine::Handle<ActivityPuzzle> activity;
  engine::Handle<PuzzleController> controller;
  engine::Handle<engine::AudioSource> audioOk;
  engine::Handle<engine::AudioSource> audioWrong;
  Range creationRange;

  int sliceCount = 0;
  int currentDroppedSlices = 0;
  // The pieces of the puzzle on the board, in the order they were handed out.
  std::vector<engine::Handle<Draggable>> draggableList;

  // Cuts `texture` for a board of containerWidth x containerHeight into sliceCount pieces, laid out
  // by the tray grid in the next frame in the cells `info` gives, in a random order.
  void Load(const engine::TextureRef& texture, int containerWidth, int containerHeight, int sliceCount,
            const PuzzleInfo& info, engine::UIGrid* grid);
  // A piece, listened to.
  Draggable* Get() override;
  // Every piece back to where it lay in the tray; those on their places no longer count.
  void Restore();
  // The sheep still, nobody listened to, every piece back in the pool and the list emptied.
  void Clear() override;

  void OnDragStarted(Draggable& sender);
  void OnDropped(Draggable& sender, bool correct);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void SetGrid(Draggable& piece, const PuzzleInfo& info, engine::UIGrid* grid);
  void Play(int animation);
  engine::Routine RepositionNextFrame(engine::Handle<engine::UIGrid> grid);

  std::vector<engine::ScopedConnection> listening_;
};

}  // namespace a_4_2_3::Logic
