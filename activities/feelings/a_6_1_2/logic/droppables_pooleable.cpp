/*
 * Fills the board with squares and decides after each drop whether the game goes on. Start takes
 * the squares from the pool and listens to them; a drop then either schedules the next turn or
 * ends the activity, locks the squares and sets the pictures moving. Completed makes that choice,
 * and Droppables asks it too.
 */
#include "activities/feelings/a_6_1_2/logic/droppables_pooleable.h"

#include <string>

#include "activities/feelings/a_6_1_2/interface/remove_button.h"
#include "activities/feelings/a_6_1_2/logic/activity_6_1_2.h"
#include "activities/feelings/a_6_1_2/logic/droppables.h"
#include "engine/scene/object.h"

namespace a_6_1_2::Logic {

namespace {

// "Droppable - 07", "Droppable - 10".
std::string SquareName(int index) {
  return "Droppable - " + std::string(index <= 9 ? "0" : "") + std::to_string(index);
}

}  // namespace

void DroppablesPooleable::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour::VisitReferences(visitor);
  visitor(activity);
  visitor(grid);
  visitor(tutorialItem);
  visitor(droppables);
}

void DroppablesPooleable::Start() {
  for (int i = 0; i < initialSize; ++i) {
    Interface::UICellDroppable* square = Get();
    // When the pool gives no more squares the loop ends early, and those already taken are still
    // laid out.
    if (square == nullptr) break;
    square->object().SetName(SquareName(i));
    const engine::Handle<DroppablesPooleable> self(this);
    squares_.emplace_back(square->OnCleared.Connect([](Interface::UICellDroppable&) {}));
    squares_.emplace_back(square->OnDropFinished.Connect([self](Interface::UICellDroppable& sender) {
      if (auto* owner = self.Get()) owner->OnDropFinished(sender);
    }));
  }
  if (auto* layout = grid.Get()) layout->Reposition();
}

bool DroppablesPooleable::Completed() const {
  const auto squares = GetUsedItems();
  // With no squares the loop below would find nothing empty and report a full board.
  if (squares.empty()) return false;
  for (const Interface::UICellDroppable* square : squares) {
    if (square->IsEmpty()) return false;
  }
  return true;
}

void DroppablesPooleable::ShowTutorialItemDrop() {
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

void DroppablesPooleable::OnDropFinished(Interface::UICellDroppable& /*sender*/) {
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  if (!Completed()) {
    // The drop that fills the board never gets here, so it passes no turn.
    StartCoroutine("DelayAdvance", DelayAdvance());
    return;
  }
  if (auto* owner = activity.Get()) owner->End();
  for (Interface::UICellDroppable* square : GetUsedItems()) {
    square->SetIsEnabled(false);
    if (Interface::UICellDraggable* picture = square->Target()) picture->Play();
  }
  if (const Droppables* board = droppables.Get()) {
    if (auto* button = board->removeButton.Get()) button->SetIsEnabled(false);
  }
}

engine::Routine DroppablesPooleable::DelayAdvance() {
  co_await engine::WaitSeconds(advanceDelay);
  // The handle is read after the wait, because the activity may have gone in the meantime.
  if (auto* owner = activity.Get()) owner->Advance(false);
}

}  // namespace a_6_1_2::Logic
