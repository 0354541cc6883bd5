#pragma once
// The board of a slice puzzle: starts a puzzle (the whole picture faint on the board, the cut lines
// of its count, the pieces in the tray and their places) and leaves it again.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/datamodel/puzzles_data.h"
#include "framework/interface/slice_puzzle/drag_pool.h"
#include "framework/interface/slice_puzzle/drop_pool.h"
#include "framework/interface/slice_puzzle/lines_container.h"
#include "framework/interface/slice_puzzle/puzzle_info.h"

namespace a_4_2_3::Logic {

class ActivityPuzzle;

class PuzzleController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.PuzzleController";
  std::string_view TypeName() const override { return kTypeName; }

  // The cut lines of one count.
  struct LineData {
    int sliceCount = 0;
    engine::Handle<LinesContainer> container;
  };

  // Scene values. `container` is the board's box: its width and height size everything.
  engine::Handle<ActivityPuzzle> activity;
  engine::Handle<engine::UIWidget> container;
  engine::Handle<DragPool> dragPool;
  engine::Handle<DropPool> dropPool;
  std::vector<LineData> lines;
  engine::Handle<UIAnimatedWindow> activityWindow;
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<engine::UIGrid> grid;

  // The running puzzle's count; 0 without one.
  int CurrentSliceCount() const { return currentSliceCount_; }

  // Shows the puzzle screen with `data`'s picture cut into sliceCount pieces laid in the tray by `info`.
  void Init(const DataModel::PuzzleData& data, int sliceCount, const PuzzleInfo& info);
  // Hides the puzzle screen and goes back to the menu; once hidden, every piece and place goes back.
  void Return();
  // The finished picture: the cut lines go.
  void End();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void OnWindowHidden();

  engine::Handle<StretchTexture> stretch;
  engine::Handle<LinesContainer> currentLine_;
  int currentSliceCount_ = 0;
  engine::ScopedConnection hidden_;
};

}  // namespace a_4_2_3::Logic
