/*
 * Starts, finishes and tears down a round on the board. Init shows the window and passes the
 * picture, box size and count on to the cut lines, the tray and the places; End takes the current
 * cut lines away and leaves the rest alone. Return asks the window to hide, while the cleanup sits
 * in OnWindowHidden, which Awake ties to the window's OnHide event.
 */
#include "framework/interface/slice_puzzle/puzzle_controller.h"

#include "engine/scene/object.h"
#include "framework/interface/slice_puzzle/activity_puzzle.h"

namespace a_4_2_3::Logic {

void PuzzleController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(container);
  visitor(dragPool);
  visitor(dropPool);
  for (LineData& line : lines) visitor(line.container);
  visitor(activityWindow);
  visitor(uiTexture);
  visitor(grid);
  visitor(stretch);
  visitor(currentLine_);
}

void PuzzleController::Awake() {
  if (engine::UITexture* picture = uiTexture.Get())
    stretch = picture->object().GetComponent<StretchTexture>();
  if (UIAnimatedWindow* window = activityWindow.Get()) {
    // The callback holds a handle instead of a raw pointer, so a hide raised after this controller
    // is gone does nothing.
    const engine::Handle<PuzzleController> self(this);
    hidden_ = window->OnHide.Connect([self](UIWindow&) {
      if (auto* controller = self.Get()) controller->OnWindowHidden();
    });
  }
}

void PuzzleController::Init(const DataModel::PuzzleData& data, int sliceCount, const PuzzleInfo& info) {
  if (engine::UITexture* picture = uiTexture.Get()) picture->SetMainTexture(data.texture);
  if (StretchTexture* fit = stretch.Get()) fit->DoStretch();
  if (UIAnimatedWindow* window = activityWindow.Get()) window->Show();

  const engine::UIWidget* box = container.Get();
  const int width = box != nullptr ? box->width() : 0;
  const int height = box != nullptr ? box->height() : 0;
  // Cleared first, so a count without an entry in lines shows no cut lines and gives End nothing
  // to hide. With duplicate entries the first wins.
  currentLine_ = nullptr;
  for (const LineData& line : lines) {
    if (line.sliceCount != sliceCount) continue;
    currentLine_ = line.container;
    break;
  }
  if (LinesContainer* cuts = currentLine_.Get()) cuts->Show(width, height, sliceCount);
  currentSliceCount_ = sliceCount;

  if (DragPool* tray = dragPool.Get()) tray->Load(data.texture, width, height, sliceCount, info, grid.Get());
  if (DropPool* places = dropPool.Get()) places->Load(sliceCount);
}

void PuzzleController::Return() {
  if (UIAnimatedWindow* window = activityWindow.Get()) window->Hide();
  if (ActivityPuzzle* owner = activity.Get()) owner->ReturnToMenu();
}

void PuzzleController::End() {
  if (LinesContainer* cuts = currentLine_.Get()) cuts->Hide();
}

void PuzzleController::OnWindowHidden() {
  // Goes through every entry, not just currentLine_, so lines already hidden by End are simply
  // told to hide again.
  for (const LineData& line : lines) {
    if (LinesContainer* cuts = line.container.Get()) cuts->Hide();
  }
  currentLine_ = nullptr;
  currentSliceCount_ = 0;
  if (DragPool* tray = dragPool.Get()) tray->Clear();
  if (DropPool* places = dropPool.Get()) places->Clear();
}

}  // namespace a_4_2_3::Logic
