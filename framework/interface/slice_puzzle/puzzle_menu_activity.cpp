/*
 * Runs the picture menu from loading to the start of a puzzle. OnActivityLoaded gathers the
 * buttons and requests the puzzle list; OnPuzzlesLoaded then gives each puzzle its texture and
 * hands it to the button with the same id. A picture click stores the choice in currentPuzzleData
 * and enables the counts, and a count click combines that choice with the matching PuzzleInfo and
 * passes both to the controller. The count click depends on the earlier picture click and is
 * ignored without it.
 */
#include "framework/interface/slice_puzzle/puzzle_menu_activity.h"

#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/ui/ui_event_listener.h"

namespace a_4_2_3::Logic {

void PuzzleMenuActivity::VisitReferences(engine::ReferenceVisitor& visitor) {
  ActivityPuzzle::VisitReferences(visitor);
  visitor(controller);
  visitor(picturesContainer);
  visitor(slicesContainer);
  visitor(pictureButtons);
}

void PuzzleMenuActivity::OnActivityLoaded() {
  // Starting from empty lists keeps a repeated load from holding buttons twice. Clearing clicks_
  // drops the scoped connections, so a click is not handled twice either.
  pictureButtons.clear();
  slicesButtons.clear();
  clicks_.clear();
  // Click and load callbacks can run after this activity is gone; they go through the handle and
  // then do nothing.
  const engine::Handle<PuzzleMenuActivity> self(this);
  if (const engine::Object* pictures = picturesContainer.Get()) {
    // The true argument takes in inactive buttons too, so one that is switched on later is already
    // connected.
    for (auto* button : pictures->GetComponentsInChildren<Interface::UIPictureButton>(true)) {
      pictureButtons.emplace_back(button);
      clicks_.emplace_back(
          engine::UIEventListener::Get(button->object()).onClick.Connect([self](engine::Object& sender) {
            if (auto* activity = self.Get()) activity->OnPictureButtonClick(sender);
          }));
    }
  }
  if (const engine::Object* slices = slicesContainer.Get()) {
    for (auto* button : slices->GetComponentsInChildren<Interface::UISliceButton>(true)) {
      slicesButtons.emplace_back(button);
      clicks_.emplace_back(
          engine::UIEventListener::Get(button->object()).onClick.Connect([self](engine::Object& sender) {
            if (auto* activity = self.Get()) activity->OnSliceButtonClick(sender);
          }));
    }
  }
  LoadCustomData<DataModel::PuzzlesData>(std::string(DataModel::PuzzlesData::kXmlRoot),
                                         [self](DataModel::PuzzlesData read) {
                                           if (auto* activity = self.Get())
                                             activity->OnPuzzlesLoaded(std::move(read));
                                         });
}

void PuzzleMenuActivity::OnPuzzlesLoaded(DataModel::PuzzlesData read) {
  puzzlesData = std::move(read);
  for (DataModel::PuzzleData& puzzle : puzzlesData.puzzles) {
    const std::string resource = std::to_string(puzzle.id);
    // The texture and path are filled in before SetData, because the button keeps its own copy of
    // the puzzle and later changes here would not reach it.
    puzzle.texture = Texture(resource);
    puzzle.texturePath = TexturePath(resource).value_or(std::string());
    for (const auto& handle : pictureButtons) {
      Interface::UIPictureButton* button = handle.Get();
      // Gone buttons are passed over, and the first button with the id takes the puzzle; a second
      // one with the same id stays without a picture.
      if (button == nullptr || button->Id() != puzzle.id) continue;
      button->SetData(puzzle);
      break;
    }
  }
}

void PuzzleMenuActivity::OnPictureButtonClick(engine::Object& sender) {
  const auto* button = sender.GetComponent<Interface::UIPictureButton>();
  // A button without a picture is invisible and chooses nothing.
  if (button == nullptr || !button->Data().has_value()) return;
  currentPuzzleData = button->Data();
  SetSlicesEnabled(true);
}

void PuzzleMenuActivity::OnSliceButtonClick(engine::Object& sender) {
  const auto* button = sender.GetComponent<Interface::UISliceButton>();
  // Without a chosen picture a count starts nothing, whatever state the scene left the button in.
  if (button == nullptr || !currentPuzzleData.has_value()) return;
  const int count = button->SliceCount();
  const PuzzleInfo* info = nullptr;
  for (const PuzzleInfo& entry : dataInfo) {
    if (entry.sliceCount != count) continue;
    info = &entry;
    break;
  }
  // The layout is looked up before the menu window is hidden, so a count without one leaves the
  // child on the menu instead of on an empty screen.
  if (info == nullptr) {
    engine::log::Error(std::string(TypeName()) + ": the scene gives the tray no layout for " +
                       std::to_string(count) + " pieces");
    return;
  }
  if (UIAnimatedWindow* window = menuWindow.Get()) window->Hide();
  if (PuzzleController* board = controller.Get()) board->Init(*currentPuzzleData, count, *info);
}

}  // namespace a_4_2_3::Logic
