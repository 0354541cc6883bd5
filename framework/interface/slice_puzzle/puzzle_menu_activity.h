#pragma once
// A free-play slice puzzle with its picture menu: the pictures as buttons, and one button per piece
// count that lights once a picture is chosen and starts the puzzle. Every finished puzzle marks the
// activity completed; the child goes back to the menu with the puzzle screen's return button.

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/datamodel/puzzles_data.h"
#include "framework/interface/slice_puzzle/activity_puzzle.h"
#include "framework/interface/slice_puzzle/puzzle_controller.h"
#include "framework/interface/slice_puzzle/puzzle_info.h"
#include "framework/interface/slice_puzzle/ui_picture_button.h"
#include "framework/interface/slice_puzzle/ui_slice_button.h"

namespace a_4_2_3::Logic {

// A puzzle whose id no picture button carries is skipped; a picture button that gets no puzzle stays
// invisible and takes no choice. A count the scene gives no PuzzleInfo for starts nothing (logged).
class PuzzleMenuActivity : public ActivityPuzzle {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.PuzzleMenuActivity";
  std::string_view TypeName() const override { return kTypeName; }

  using PuzzleInfo = Logic::PuzzleInfo;

  // Scene values.
  std::vector<PuzzleInfo> dataInfo;  // one per offered count
  engine::Handle<PuzzleController> controller;
  engine::Handle<engine::Object> picturesContainer;
  engine::Handle<engine::Object> slicesContainer;

  DataModel::PuzzlesData puzzlesData;
  std::vector<engine::Handle<Interface::UIPictureButton>> pictureButtons;

  void DoReset() override {}
  void Validate() override {}
  // Gathers the buttons, listens to their clicks and reads "puzzles", handing each picture out.
  void OnActivityLoaded() override;

  void OnPictureButtonClick(engine::Object& sender);
  void OnSliceButtonClick(engine::Object& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  PuzzleMenuActivity() = default;

 private:
  void OnPuzzlesLoaded(DataModel::PuzzlesData read);

  std::vector<engine::ScopedConnection> clicks_;
};

}  // namespace a_4_2_3::Logic
