/*
 * Runs the game in rounds. LoadNextGame hides one tray animal and gives each of the others a row
 * with a gap; drops are collected in listDragToValidate until the button comes on. Validate then
 * takes one of two paths. A right answer goes through a chain of coroutines that makes the tray
 * copies dance, a wrong one sends the characters back. Both paths end in ReturnHome, whose
 * OnReturn event leads to OnCharacterReturn, and validated tells it whether to deal again.
 */
#include "activities/maths/a_2_1_2/logic/activity_2_1_2.h"

#include <string>

#include "activities/maths/a_2_1_2/interface/drag_character.h"
#include "activities/maths/a_2_1_2/interface/draggable_character.h"
#include "activities/maths/a_2_1_2/interface/drop_character.h"
#include "activities/maths/a_2_1_2/interface/row.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/world.h"
#include "framework/scene/activity_kit.h"

namespace a_2_1_2::Logic {

using Interface::DragCharacter;
using Interface::DraggableCharacter;
using Interface::DropCharacter;
using Interface::Row;

void Activity_2_1_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(rows);
  visitor(dragCharacters);
  visitor(dragGrid);
  visitor(validateButton);
  visitor(tutorialPanel);
  visitor(listDragToValidate);
  visitor(dancersList);
  visitor(dragCharactersCopy);
}

// Remembers where the tray rests, because StopAnimations sets it back there. Too few rows are
// logged but do not stop the deal: with numberCharacters at 5, four rows are needed.
void Activity_2_1_2::OnActivityLoaded() {
  tutorialInitialized = false;
  if (const auto* grid = dragGrid.Get()) trayRest = grid->transform().localPosition();
  for (const auto& handle : dragCharacters) {
    if (DragCharacter* character = handle.Get()) Subscribe(*character);
  }
  if (static_cast<int>(rows.size()) < numberCharacters - 1) {
    engine::log::Error("Activity_2_1_2: " + std::to_string(rows.size()) + " rows cannot take the " +
                       std::to_string(numberCharacters - 1) + " missing characters");
  }
  LoadNextGame();
}

// The hints wait until the tutorial panel is closed or absent. The flag is cleared on loading and
// not by a new deal, so they appear for one deal per load.
void Activity_2_1_2::Update() {
  if (tutorialInitialized || !Loaded()) return;
  const engine::Object* panel = tutorialPanel.Get();
  if (panel == nullptr || !panel->activeInHierarchy()) ShowTutorialItem();
}

// Called for the scene's tray characters on loading and by OnItemDrop for each new copy. The
// events hold a handle to the activity, so a late event finds null instead of a dead object.
void Activity_2_1_2::Subscribe(DragCharacter& character) {
  DraggableCharacter* draggable = character.Draggable();
  if (draggable == nullptr) return;
  const engine::Handle<Activity_2_1_2> self(this);
  draggable->OnDropped.Connect([self](DraggableCharacter& sender) {
    if (auto* activity = self.Get()) activity->OnCharacterDropped(sender);
  });
  draggable->OnReturn.Connect([self](DraggableCharacter& sender) {
    if (auto* activity = self.Get()) activity->OnCharacterReturn(sender);
  });
}

int Activity_2_1_2::GetRow(int identifier) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row* row = rows[i].Get();
    const DropCharacter* slot = row != nullptr ? row->GetDropCharacter() : nullptr;
    if (slot != nullptr && slot->Identifier() == identifier) return static_cast<int>(i);
  }
  return -1;
}

// Identifier 0 marks a free slot, so the slots must have been reset before rows are dealt.
bool Activity_2_1_2::HasDropCharacter(int index) const {
  if (index < 0 || index >= static_cast<int>(rows.size())) return false;
  const Row* row = rows[static_cast<std::size_t>(index)].Get();
  const DropCharacter* slot = row != nullptr ? row->GetDropCharacter() : nullptr;
  return slot != nullptr && slot->Identifier() != 0;
}

// The order matters: Initialize frees the slots, the hidden animal must be chosen before the list
// leaves it out, and the rows are dealt from that list. Showing comes last because Initialize has
// turned the sprites off.
void Activity_2_1_2::LoadNextGame() {
  Initialize();
  GenerateDragCharacters();
  GenerateList();
  GenerateRows();
  for (const auto& handle : dragCharacters) {
    if (DragCharacter* character = handle.Get()) character->Show();
  }
  ShowRows();
}

// Row pictures keep their identifiers, which CompleteRow needs for matching. The list of dropped
// characters is not cleared here; RemoveCopies does that.
void Activity_2_1_2::Initialize() {
  listCharacters.clear();
  for (const auto& handle : dragCharacters) {
    if (DragCharacter* character = handle.Get()) character->ResetDragCharacter();
  }
  for (const auto& rowHandle : rows) {
    Row* row = rowHandle.Get();
    if (row == nullptr) continue;
    for (const auto& handle : row->DragCharacters()) {
      if (DragCharacter* picture = handle.Get()) picture->ResetDragCharacter();
    }
    if (DropCharacter* slot = row->GetDropCharacter()) slot->ResetCharacter();
  }
  charactersPut = 0;
  if (auto* button = validateButton.Get()) button->SetIsEnabled(false);
  validated = false;
}

void Activity_2_1_2::GenerateDragCharacters() {
  if (dragCharacters.empty()) return;
  missingDragIndex = engine::random::Range(0, static_cast<int>(dragCharacters.size()));
  if (DragCharacter* hidden = dragCharacters[static_cast<std::size_t>(missingDragIndex)].Get())
    hidden->object().SetActive(false);
  RelayTray();
}

// With five characters and missingDragIndex 2, the list takes the identifiers at 0, 1, 3 and 4.
void Activity_2_1_2::GenerateList() {
  for (int i = 0; i < static_cast<int>(dragCharacters.size()); ++i) {
    const DragCharacter* character = dragCharacters[static_cast<std::size_t>(i)].Get();
    if (i != missingDragIndex && character != nullptr) listCharacters.push_back(character->Identifier());
  }
}

void Activity_2_1_2::GenerateRows() {
  for (const int character : listCharacters) {
    // Among the rows whose slot is still free: with too few rows the deal stops short, never spins.
    const auto pick = Common::Kit::PickFree(rows.size(), [this](std::size_t i) {
      return rows[i].Get() != nullptr && !HasDropCharacter(static_cast<int>(i));
    });
    if (!pick) {
      engine::log::Error("Activity_2_1_2: no free row for character " + std::to_string(character));
      return;
    }
    Row* row = rows[*pick].Get();
    // The identifier goes in before CompleteRow, which looks for the picture that matches it; it
    // also marks the row as taken for the next pick.
    if (DropCharacter* slot = row->GetDropCharacter()) slot->SetIdentifier(character);
    row->CompleteRow();
  }
}

void Activity_2_1_2::ShowRows() {
  for (const auto& handle : rows) {
    if (Row* row = handle.Get()) row->Show();
  }
}

// The grid lays out first and the homes are read afterwards; the other way round, characters would
// glide back to places from the old layout.
void Activity_2_1_2::RelayTray() {
  if (auto* grid = dragGrid.Get()) grid->Reposition();
  for (const auto& handle : dragCharacters) {
    const DragCharacter* character = handle.Get();
    if (DraggableCharacter* draggable = character != nullptr ? character->Draggable() : nullptr)
      draggable->ResetPosition();
  }
}

// Picks the first tray character that is not hidden: index 0, or 1 when missingDragIndex is 0. The
// second hint goes to the slot with the same identifier, so the two together show one right move.
void Activity_2_1_2::ShowTutorialItem() {
  tutorialInitialized = true;
  dragTutorialItemPos = -1;
  for (int i = 0; i < static_cast<int>(dragCharacters.size()); ++i) {
    if (i != missingDragIndex) {
      dragTutorialItemPos = i;
      break;
    }
  }
  if (dragTutorialItemPos < 0) return;
  DragCharacter* character = dragCharacters[static_cast<std::size_t>(dragTutorialItemPos)].Get();
  if (character == nullptr) return;
  character->ShowTutorialItem();
  dropTutorialItemPos = GetRow(character->Identifier());
  if (dropTutorialItemPos < 0) return;
  if (Row* row = rows[static_cast<std::size_t>(dropTutorialItemPos)].Get()) {
    if (DropCharacter* slot = row->GetDropCharacter()) slot->ShowTutorialItem();
  }
}

void Activity_2_1_2::HideDragTutorialItem() {
  if (dragTutorialItemPos < 0 || dragTutorialItemPos >= static_cast<int>(dragCharacters.size())) return;
  if (DragCharacter* character = dragCharacters[static_cast<std::size_t>(dragTutorialItemPos)].Get())
    character->HideTutorialItem();
}

void Activity_2_1_2::OnCharacterDropped(DraggableCharacter& sender) {
  // The position is kept after the first drop, so later drops come here too; HideTutorialItem does
  // nothing once the hint is inactive.
  if (dropTutorialItemPos >= 0 && dropTutorialItemPos < static_cast<int>(rows.size())) {
    if (Row* row = rows[static_cast<std::size_t>(dropTutorialItemPos)].Get()) {
      if (DropCharacter* slot = row->GetDropCharacter()) slot->HideTutorialItem();
    }
  }
  // A placed character goes down to depth 20, under the 30 of one being dragged.
  sender.ChangeDepth();
  if (DropCharacter* slot = sender.GetDropCharacter()) slot->SetSpriteEnabled(false);
  if (DragCharacter* character = sender.GetDragCharacter()) listDragToValidate.emplace_back(character);
  ++charactersPut;
  // With numberCharacters at 5, the fourth drop turns the button on.
  if (charactersPut == numberCharacters - 1) {
    if (auto* button = validateButton.Get()) {
      button->SetIsEnabled(true);
      button->Blink(kBlinkSize, -1);
    }
  }
}

void Activity_2_1_2::Validate() {
  if (auto* button = validateButton.Get()) {
    // The invitation is over once the child has pressed.
    button->StopBlink(true);
    button->SetIsEnabled(false);
  }
  // Assumed right until a mismatch is found. An animal with identifier 3 on a slot with identifier
  // 5 gets a cross; the loop goes on, so every wrong character is marked, and one is enough to
  // send them all back.
  validated = true;
  for (const auto& handle : listDragToValidate) {
    DragCharacter* character = handle.Get();
    if (character == nullptr || !character->object().activeInHierarchy()) continue;
    const DraggableCharacter* draggable = character->Draggable();
    const DropCharacter* slot = draggable != nullptr ? draggable->GetDropCharacter() : nullptr;
    if (slot == nullptr || character->Identifier() != slot->Identifier()) {
      character->ShowCross(true);
      validated = false;
    }
  }
  if (validated) {
    AnimateCharacters();
  } else {
    RedoGame();
  }
}

void Activity_2_1_2::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr || clip == nullptr) return;
  source->PlayOneShot(clip);
}

// Copies removed by RemoveCopies are destroyed after a delay and may still be children of the
// tray, so inactive and dying ones are left out. The pointers are for use at once;
// AnimateCharacters stores them as handles before any wait.
std::vector<DragCharacter*> Activity_2_1_2::TrayChildren() const {
  std::vector<DragCharacter*> out;
  const engine::UIGrid* grid = dragGrid.Get();
  if (grid == nullptr) return out;
  const engine::Object& tray = grid->object();
  for (int i = 0; i < tray.childCount(); ++i) {
    const engine::Object& child = tray.child(i);
    if (!child.activeInHierarchy() || child.destroying()) continue;
    if (auto* character = child.GetComponent<DragCharacter>()) out.push_back(character);
  }
  return out;
}

void Activity_2_1_2::AnimateCharacters() {
  Play(okClip);
  for (const auto& handle : rows) {
    if (Row* row = handle.Get()) row->Hide();
  }
  dragCharactersCopy.clear();
  for (DragCharacter* character : TrayChildren()) {
    dragCharactersCopy.emplace_back(character);
    // Copies stay visible, since they become the dancers; the others fade out with the rows.
    if (!character->Copy()) character->Hide();
  }
  StartCoroutine(EnlargeCharacters());
}

// A stable insertion sort by identifier: 4, 2, 5 becomes 2, 4, 5, and equal identifiers keep their
// order. Empty handles are dropped, which is why at->Get() needs no null test.
void Activity_2_1_2::OrderList() {
  std::vector<engine::Handle<DragCharacter>> ordered;
  for (const auto& handle : dancersList) {
    const DragCharacter* dancer = handle.Get();
    if (dancer == nullptr) continue;
    auto at = ordered.begin();
    while (at != ordered.end() && at->Get()->Identifier() <= dancer->Identifier()) ++at;
    ordered.insert(at, handle);
  }
  dancersList = std::move(ordered);
}

// Slots keep their identifiers, so the same deal is played again. The count starts from 0 because
// right characters go back as well, and Validate has already turned the button off.
void Activity_2_1_2::RedoGame() {
  Play(wrongClip);
  charactersPut = 0;
  for (const auto& handle : rows) {
    const Row* row = handle.Get();
    if (DropCharacter* slot = row != nullptr ? row->GetDropCharacter() : nullptr) slot->EnableCollider(true);
  }
  StartCoroutine(ReturnPositions());
}

// Runs once for each character that gets home. After a right answer the first return deals the
// next game; Initialize then clears validated, so the remaining returns stop at the test below and
// cannot deal again.
void Activity_2_1_2::OnCharacterReturn(DraggableCharacter& /*sender*/) {
  ShowRows();
  if (validated && missingDragIndex >= 0 && missingDragIndex < static_cast<int>(dragCharacters.size())) {
    // The hidden animal comes back before the next one is chosen, or the tray would be short of
    // two.
    if (DragCharacter* hidden = dragCharacters[static_cast<std::size_t>(missingDragIndex)].Get())
      hidden->object().SetActive(true);
  }
  RelayTray();
  if (!validated) return;
  MarkAsCompleted();
  for (const auto& handle : rows) {
    // Must come before LoadNextGame, whose CompleteRow hides a new picture in each row dealt.
    if (Row* row = handle.Get()) row->RestoreFirstMissing();
  }
  LoadNextGame();
}

// Second step of the right path: after the pause the copies grow, and the next coroutine swaps
// them for their dancers.
engine::Routine Activity_2_1_2::EnlargeCharacters() {
  co_await engine::WaitSeconds(enlargeTime);
  for (const auto& handle : dragCharactersCopy) {
    DragCharacter* character = handle.Get();
    if (character != nullptr && character->Copy()) character->Enlarge();
  }
  StartCoroutine(AnimateCharactersEnd());
}

engine::Routine Activity_2_1_2::AnimateCharactersEnd() {
  co_await engine::WaitSeconds(enlargeEndTime);
  dancersList.clear();
  for (const auto& handle : dragCharactersCopy) {
    DragCharacter* character = handle.Get();
    if (character == nullptr || !character->Copy()) continue;
    // All sprites give way to dancers before the first dance starts, so none is left as a still
    // picture while its neighbours begin.
    character->PrePlay();
    dancersList.push_back(handle);
  }
  OrderList();
  // The dancers start one frame apart, in identifier order. An index checked against the size on
  // each turn stays valid even if the list changes while the coroutine is suspended, which an
  // iterator would not.
  for (std::size_t i = 0; i < dancersList.size(); ++i) {
    if (DragCharacter* dancer = dancersList[i].Get()) dancer->Play();
    co_await engine::NextFrame();
  }
  StartCoroutine(StopAnimations());
}

// Clears the dancing copies away, waits, then resets the tray before DelayNext sends the
// characters home, since their homes are positions relative to their parent.
engine::Routine Activity_2_1_2::StopAnimations() {
  co_await engine::WaitSeconds(stopTime);
  StartCoroutine(RemoveCopies(0));
  co_await engine::WaitSeconds(kTrayResetDelay);
  // The tray back where the scene put it, at its own size.
  if (auto* grid = dragGrid.Get()) {
    grid->transform().SetLocalPosition(trayRest);
    grid->transform().SetLocalScale({1, 1, 1});
  }
  dancersList.clear();
  StartCoroutine(DelayNext());
}

// Nothing is dealt here: the glide home raises OnReturn, and OnCharacterReturn starts the next
// game. Without a draggable that completes its return, the activity would stay at this point.
engine::Routine Activity_2_1_2::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  for (const auto& handle : dragCharacters) {
    const DragCharacter* character = handle.Get();
    if (DraggableCharacter* draggable = character != nullptr ? character->Draggable() : nullptr)
      draggable->ReturnHome();
  }
}

engine::Routine Activity_2_1_2::ReturnPositions() {
  co_await engine::WaitSeconds(returnTime);
  // RemoveCopies empties listDragToValidate after its wait, and the loop below still reads that
  // list, so removeTime has to outlast it.
  StartCoroutine(RemoveCopies(removeTime));
  for (const auto& handle : listDragToValidate) {
    DragCharacter* character = handle.Get();
    if (character == nullptr) continue;
    character->ShowCross(false);
    DraggableCharacter* draggable = character->Draggable();
    if (draggable == nullptr) continue;
    // The drop turned the slot's sprite off; the gap is seen again as its character leaves.
    if (DropCharacter* slot = draggable->GetDropCharacter()) slot->SetSpriteEnabled(true);
    draggable->ReturnHome();
  }
}

// Removes copies from two places: those dropped on slots, found through the list, and those still
// standing in the tray. Each is made inactive at once because its destruction is delayed.
engine::Routine Activity_2_1_2::RemoveCopies(float wait) {
  co_await engine::WaitSeconds(wait);
  for (const auto& handle : listDragToValidate) {
    DragCharacter* character = handle.Get();
    if (character == nullptr || !character->Copy()) continue;
    character->object().SetActive(false);
    world().Destroy(character->object(), kDestroyDelay);
  }
  // Emptied in both paths, so the next check does not meet characters from this try.
  listDragToValidate.clear();
  // TrayChildren skips inactive objects, so a copy handled in the first loop is not destroyed
  // twice.
  for (DragCharacter* character : TrayChildren()) {
    if (!character->Copy()) continue;
    character->object().SetActive(false);
    world().Destroy(character->object(), kDestroyDelay);
  }
}

}  // namespace a_2_1_2::Logic
