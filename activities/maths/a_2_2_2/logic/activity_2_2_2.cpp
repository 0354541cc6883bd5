/*
 * Runs the patterns activity level by level: the pattern levels share one row and one tray, and
 * each later level has a group of its own. LoadNextLevel fills the board, OnItemDropped counts the
 * drops until the check button comes on, and Validate leads to NextLevel or RedoLevel. These
 * continue in coroutines: DelayNext clears the board and loads the next level, ReturnPositions
 * sends the dropped pictures home, and FinalAudio ends the activity. The steps share currentLevel,
 * indexGroup, dragItems and listDragToValidate, so the order in which they change matters.
 */
#include "activities/maths/a_2_2_2/logic/activity_2_2_2.h"

#include <algorithm>
#include <string>

#include "activities/maths/a_2_2_2/interface/draggable_item.h"
#include "activities/maths/a_2_2_2/interface/groups.h"
#include "activities/maths/a_2_2_2/interface/item.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"

namespace a_2_2_2::Logic {

using Interface::DraggableItem;
using Interface::DragItem;
using Interface::DropItem;
using Interface::Group;
using Interface::Item;
using Interface::RowGroup2;

namespace {

constexpr std::string_view kCharacters1 = "Characters1/";
constexpr std::string_view kCharacters2 = "Characters2/";

std::string PatternSprite(int value) { return std::string(kCharacters1) + std::to_string(value); }

}  // namespace

void Activity_2_2_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(rowGroup1);
  visitor(group1);
  visitor(dragGroup1);
  visitor(groups);
  visitor(validateButton);
  visitor(animatedText);
  visitor(dragItems);
  visitor(listDragToValidate);
}

void Activity_2_2_2::OnActivityLoaded() {
  tutorialInitialized = false;
  currentLevel = 1;
  listLevels.clear();
  // The patterns still to be played. NextLevel removes a solved one, so none comes twice.
  for (int pattern = 1; pattern <= kPatternLevels; ++pattern) listLevels.push_back(pattern);
  if (numberLevels > kPatternLevels + static_cast<int>(groups.size())) {
    // Levels past the last group have no rows to show: the activity ends after the last one it has.
    engine::log::Error("Activity_2_2_2: " + std::to_string(numberLevels) + " levels, but rows for only " +
                       std::to_string(kPatternLevels + groups.size()));
    numberLevels = kPatternLevels + static_cast<int>(groups.size());
  }
  LoadNextLevel();
}

// Must run once for each item, since a second connection would count one drop twice. The flag
// trayTaken sees to this for the shared tray, and a group is loaded a single time because
// indexGroup moves on.
void Activity_2_2_2::Subscribe(DragItem& item) {
  DraggableItem* draggable = item.Draggable();
  if (draggable == nullptr) return;
  const engine::Handle<Activity_2_2_2> self(this);
  draggable->OnDropped.Connect([self](DraggableItem& sender) {
    if (auto* activity = self.Get()) activity->OnItemDropped(sender);
  });
}

// Returns the items in child order, which matters: SetCatAndMice hands out identifiers by
// position.
std::vector<DragItem*> Activity_2_2_2::ItemsUnder(const engine::Object& tray) const {
  std::vector<DragItem*> out;
  for (int i = 0; i < tray.childCount(); ++i) {
    engine::Object& child = tray.child(i);
    if (!child.activeInHierarchy() || child.destroying()) continue;
    if (auto* item = child.GetComponent<DragItem>()) out.push_back(item);
  }
  return out;
}

// Null while indexGroup is -1 or past the last group, so callers have to test the result.
Group* Activity_2_2_2::CurrentGroup() const {
  if (indexGroup < 0 || indexGroup >= static_cast<int>(groups.size())) return nullptr;
  return groups[static_cast<std::size_t>(indexGroup)].Get();
}

void Activity_2_2_2::LoadNextLevel() {
  if (auto* button = validateButton.Get()) {
    // DelayNext switched the object off. It returns disabled and stays so until the open places
    // are filled.
    button->object().SetActive(true);
    button->SetIsEnabled(false);
  }
  if (currentLevel > kPatternLevels) {
    DoGroup_2();
    return;
  }
  if (listLevels.empty()) return;
  // The upper bound is taken as exclusive: with two patterns left the index is 0 or 1.
  currentSublevel =
      listLevels[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(listLevels.size())))];
  const Interface::RowGroup1* row = rowGroup1.Get();
  if (row == nullptr) return;
  for (const auto& handle : row->DropItems()) {
    // Has to come before DoGroup_1, which fills the first three places; a reset after it would
    // wipe the samples and open them for drops.
    if (DropItem* place = handle.Get()) place->ResetItem();
  }
  DoGroup_1();
  for (const auto& handle : row->DropItems()) {
    // The open places still have identifier 0, so Show passes over them and only the samples
    // appear.
    if (DropItem* place = handle.Get()) place->Show();
  }
  for (const auto& handle : dragItems) {
    if (DragItem* item = handle.Get()) item->Show();
  }
  // Hints belong to the first load only. One marks the fourth place, the first open one, and the
  // other a tray picture with the identifier that is right there.
  if (!tutorialInitialized) {
    if (row->DropItems().size() > 3) {
      if (DropItem* place = row->DropItems()[3].Get()) place->ShowTutorialItem();
    }
    for (std::size_t i = 0; i < dragItems.size(); ++i) {
      DragItem* item = dragItems[i].Get();
      if (item != nullptr && item->Identifier() == tutorialItemId) {
        item->ShowTutorialItem();
        tutorialItemPos = static_cast<int>(i);
        break;
      }
    }
    tutorialInitialized = true;
  }
  itemsPut = 0;
  // The nine places less the three samples.
  numberItems = 6;
}

void Activity_2_2_2::DoGroup_1() {
  if (!trayTaken) {
    trayTaken = true;
    dragItems.clear();
    if (const engine::Object* tray = dragGroup1.Get()) {
      for (DragItem* item : ItemsUnder(*tray)) {
        dragItems.emplace_back(item);
        Subscribe(*item);
      }
    }
  }
  for (const auto& handle : dragItems) {
    if (DragItem* item = handle.Get()) item->ResetItem();
  }
  // Patterns are numbered from 1, the table from 0.
  const Pattern& pattern = kPatterns[static_cast<std::size_t>(currentSublevel - 1)];
  sequence1.assign(pattern.shown.begin(), pattern.shown.end());
  SetCatAndMice(pattern.limit);
  tutorialItemId = pattern.shown[0];
  const Interface::RowGroup1* row = rowGroup1.Get();
  for (std::size_t p = 0; p < 3 && row != nullptr && p < row->DropItems().size(); ++p) {
    if (DropItem* place = row->DropItems()[p].Get()) {
      place->SetItem(PatternSprite(sequence1[p]), sequence1[p]);
      // A sample must not take a drop; the other places keep the collider that ResetItem switched
      // on.
      place->EnableCollider(false);
    }
  }
}

// The first pictures get value 1 and the rest 2: with a limit of 4 and six pictures that makes
// four 1s and two 2s. The limit has to suit the pattern played twice, or the row could not be
// completed.
void Activity_2_2_2::SetCatAndMice(int limit) {
  for (std::size_t i = 0; i < dragItems.size(); ++i) {
    const int value = static_cast<int>(i) < limit ? 1 : 2;
    if (DragItem* item = dragItems[i].Get()) item->SetItem(PatternSprite(value), value);
  }
}

void Activity_2_2_2::DoGroup_2() {
  Group* group = CurrentGroup();
  if (group == nullptr) {
    engine::log::Error("Activity_2_2_2: no group for level " + std::to_string(currentLevel));
    return;
  }
  // Replaces the list of the pattern tray: from here on dragItems means the tray of this group.
  dragItems = group->DragItems();
  for (const auto& handle : dragItems) {
    if (DragItem* item = handle.Get()) Subscribe(*item);
  }
  const Sequences& rows = kSequences[static_cast<std::size_t>(indexGroup)];
  sequence1.assign(rows.first.begin(), rows.first.end());
  sequence2.assign(rows.second.begin(), rows.second.end());
  const std::string prefix = std::string(kCharacters2) + std::string(rows.set) + "/";
  for (std::size_t r = 0; r < group->Rows().size() && r < 2; ++r) {
    const RowGroup2* row = group->Rows()[r].Get();
    if (row == nullptr) continue;
    const std::vector<int>& values = r == 0 ? sequence1 : sequence2;
    // Stops at the shorter of the two lists, so a row with fewer pictures than values is not
    // overrun.
    for (std::size_t i = 0; i < row->Items().size() && i < values.size(); ++i) {
      if (Item* item = row->Items()[i].Get()) item->SetItem(prefix + std::to_string(values[i]), values[i]);
    }
  }
  itemsPut = 0;
  // One open place in each of the two rows.
  numberItems = 2;
  group->Show();
  for (const auto& handle : dragItems) {
    if (DragItem* item = handle.Get()) item->Show();
  }
}

void Activity_2_2_2::HideDragTutorialItem() {
  // The stored position may lie outside the present list, so it is checked before use.
  if (tutorialItemPos < 0 || tutorialItemPos >= static_cast<int>(dragItems.size())) return;
  if (DragItem* item = dragItems[static_cast<std::size_t>(tutorialItemPos)].Get()) item->HideTutorialItem();
}

void Activity_2_2_2::OnItemDropped(DraggableItem& sender) {
  sender.ChangeDepth();
  if (currentLevel == 1) {
    const Interface::RowGroup1* row = rowGroup1.Get();
    if (row != nullptr && row->DropItems().size() > 3) {
      if (DropItem* place = row->DropItems()[3].Get()) place->HideTutorialItem();
    }
  }
  // Remembered so that ReturnPositions knows which pictures to send home after a wrong check.
  if (DragItem* item = sender.GetDragItem()) listDragToValidate.emplace_back(item);
  ++itemsPut;
  // Met exactly at the drop that fills the last open place. A missed drop raises no event and is
  // not counted.
  if (itemsPut == numberItems) {
    if (auto* button = validateButton.Get()) {
      button->SetIsEnabled(true);
      button->Blink(kBlinkSize, -1);
    }
  }
}

// The open places must repeat the three samples twice: place 3 is compared with sample 0, place 5
// with sample 2, and place 8 with (8 - 3) % 3 = 2.
bool Activity_2_2_2::ValidateGroup_1() const {
  const Interface::RowGroup1* row = rowGroup1.Get();
  if (row == nullptr || row->DropItems().size() < 9 || sequence1.size() < 3) return false;
  for (std::size_t p = 3; p < 9; ++p) {
    const DropItem* place = row->DropItems()[p].Get();
    if (place == nullptr || place->Identifier() != sequence1[(p - 3) % 3]) return false;
  }
  return true;
}

bool Activity_2_2_2::ValidateGroup_2() const {
  const Group* group = CurrentGroup();
  if (group == nullptr || group->Rows().size() < 2 || sequence1.size() < 4 || sequence2.size() < 4)
    return false;
  const RowGroup2* first = group->Rows()[0].Get();
  const RowGroup2* second = group->Rows()[1].Get();
  const DropItem* a = first != nullptr ? first->GetDropItem() : nullptr;
  const DropItem* b = second != nullptr ? second->GetDropItem() : nullptr;
  // The answer of each row is the fourth value of its sequence. Each row is held to its own
  // sequence, so right pictures in swapped rows fail unless the two values are equal.
  return a != nullptr && b != nullptr && a->Identifier() == sequence1[3] && b->Identifier() == sequence2[3];
}

void Activity_2_2_2::Validate() {
  // Off at once, so the same board cannot be checked again while the coroutine waits.
  if (auto* button = validateButton.Get()) button->SetIsEnabled(false);
  validated = currentLevel > kPatternLevels ? ValidateGroup_2() : ValidateGroup_1();
  if (validated) {
    NextLevel();
  } else {
    RedoLevel();
  }
}

void Activity_2_2_2::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr || clip == nullptr) return;
  source->PlayOneShot(clip);
}

void Activity_2_2_2::NextLevel() {
  // Done before currentLevel goes up, because the test is about the level just solved.
  if (currentLevel <= kPatternLevels) std::erase(listLevels, currentSublevel);
  ++currentLevel;
  Play(okClip);
  if (currentLevel > numberLevels) {
    StartCoroutine(FinalAudio());
  } else {
    StartCoroutine(DelayNext());
  }
}

void Activity_2_2_2::RedoLevel() {
  Play(wrongClip);
  // All dropped pictures go home together, so counting starts afresh; otherwise the count would
  // run past numberItems and the button would never come on again.
  itemsPut = 0;
  if (currentLevel <= kPatternLevels) {
    if (const Interface::RowGroup1* row = rowGroup1.Get()) {
      for (std::size_t p = 3; p < row->DropItems().size(); ++p) {
        // The places keep their old identifiers until a new drop overwrites them. That does no
        // harm, as the button waits until all of them are filled again.
        if (DropItem* place = row->DropItems()[p].Get()) place->EnableCollider(true);
      }
    }
  }
  StartCoroutine(ReturnPositions());
}

engine::Routine Activity_2_2_2::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  // NextLevel has already raised currentLevel, so the branches ask what comes next: another
  // pattern, the first group, or a further group.
  if (currentLevel >= 2 && currentLevel <= kPatternLevels) {
    if (const Interface::RowGroup1* row = rowGroup1.Get()) {
      for (const auto& handle : row->DropItems()) {
        if (DropItem* place = handle.Get()) place->Hide();
      }
    }
    for (const auto& handle : dragItems) {
      DragItem* item = handle.Get();
      if (item == nullptr) continue;
      item->Hide();
      // The next pattern uses the same tray, so its pictures have to be back home. Those of a
      // group simply fade away with it.
      if (DraggableItem* draggable = item->Draggable()) draggable->ReturnHome();
    }
  } else if (currentLevel == kPatternLevels + 1) {
    // The increment after the second wait turns this into 0, the first group.
    indexGroup = -1;
    if (auto* panel = group1.Get()) panel->Hide();
  } else if (Group* group = CurrentGroup()) {
    group->Hide();
  }
  // The pictures of a solved level are done with: a later wrong check sends only its own home.
  StartCoroutine(RemoveCopies(0));
  if (auto* button = validateButton.Get()) button->object().SetActive(false);
  co_await engine::WaitSeconds(showAgainTime);
  // Moved on only now, so that the Hide above still reached the group just solved.
  if (currentLevel > kPatternLevels) ++indexGroup;
  LoadNextLevel();
}

engine::Routine Activity_2_2_2::ReturnPositions() {
  co_await engine::WaitSeconds(returnPositionsTime);
  // The list is cleared only after a wait inside that routine, so the loop below still finds all
  // the drops.
  StartCoroutine(RemoveCopies(removeCopiesTime));
  for (const auto& handle : listDragToValidate) {
    const DragItem* item = handle.Get();
    if (DraggableItem* draggable = item != nullptr ? item->Draggable() : nullptr) draggable->ReturnHome();
  }
  // RedoLevel has already reopened the places of a pattern level. A group's place also gets back
  // its own sprite, which the drop had switched off.
  if (currentLevel > kPatternLevels) {
    if (const Group* group = CurrentGroup()) {
      for (const auto& rowHandle : group->Rows()) {
        const RowGroup2* row = rowHandle.Get();
        if (DropItem* place = row != nullptr ? row->GetDropItem() : nullptr) {
          place->SetSpriteEnabled(true);
          place->EnableCollider(true);
        }
      }
    }
  }
}

engine::Routine Activity_2_2_2::RemoveCopies(float wait) {
  // The scene makes no copies: only the list of the level's drops is let go.
  co_await engine::WaitSeconds(wait);
  listDragToValidate.clear();
}

engine::Routine Activity_2_2_2::FinalAudio() {
  co_await engine::WaitSeconds(finalAudioTime);
  if (auto* text = animatedText.Get()) {
    // Without words for the key the text keeps what it has and is still shown. Completion is
    // marked even when there is no text object.
    if (const auto words = Text(kTextKey)) text->SetText(*words);
    text->Show(kTextTime);
  }
  MarkAsCompleted();
  Return();
}

}  // namespace a_2_2_2::Logic
