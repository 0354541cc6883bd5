/*
 * Plays one grid of the animal cycle, leaving the rules to CyclePath and turning its answers into
 * headers, hints and sounds. Loading runs from OnActivityLoaded through OnData and LoadNextLevel
 * to InitLevel, which seeds the path with the start cell. From then on a tapped cell calls Tap
 * and, unless the tap was ignored, AfterAdd or AfterRemove. The list items mirrors the cells held
 * by the path, so every added or removed step must be followed by its matching call, or the two
 * drift apart.
 */
#include "activities/maths/a_2_3_3/logic/activity_2_3_3.h"

#include <utility>

#include "activities/maths/a_2_3_3/logic/level_check.h"
#include "engine/log/log.h"

namespace a_2_3_3::Logic {

using DataModel::ColData;

void Activity_2_3_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(wrongAudio);
  visitor(endAudio);
  visitor(animatedText);
  visitor(headerItems);
  visitor(grid);
  visitor(pool);
  visitor(items);
  visitor(tutorialItem);
}

void Activity_2_3_3::OnDisable() {
  rowCount = 0;
  colCount = 0;
  items.clear();
}

void Activity_2_3_3::OnActivityLoaded() {
  const engine::Handle<Activity_2_3_3> self(this);
  // The callback holds a handle and not a bare this, so data that arrives after the activity is
  // gone is dropped.
  LoadCustomData<DataModel::LevelsData>(std::string(kDataRoot), [self](DataModel::LevelsData levels) {
    if (auto* activity = self.Get()) activity->OnData(std::move(levels));
  });
}

void Activity_2_3_3::OnData(DataModel::LevelsData levels) {
  // An empty fault text means that the level can be played. Otherwise the activity logs the reason
  // and returns before any cell is made.
  const std::string fault = levels.levels.empty() ? "no <level>" : LevelFault(levels.levels.front());
  if (!fault.empty()) {
    engine::log::Error("Activity_2_3_3: config.xml <" + std::string(kDataRoot) + "> level 1: " + fault);
    Return();
    return;
  }
  levelsData = std::move(levels);
  if (auto* text = animatedText.Get()) text->SetText(Text(kTextKey).value_or(""));
  LoadNextLevel();
}

void Activity_2_3_3::LoadNextLevel() {
  ItemsPool* cells = pool.Get();
  if (cells == nullptr || currentLevelIndex >= static_cast<int>(levelsData.levels.size())) return;
  cells->Clear();
  // Cleared before the cells load, because OnCellHint sets it while they take their data.
  tutorialItem = nullptr;
  const DataModel::LevelData& chosen = levelsData.levels[static_cast<std::size_t>(currentLevelIndex)];
  // Both counts must be set before Load: Item::SetData reads them to leave out connectors at the
  // grid's edge. The width comes from the first row, so the level needs at least one.
  rowCount = static_cast<int>(chosen.rows.size());
  colCount = static_cast<int>(chosen.rows.front().columns.size());
  if (auto* layout = grid.Get()) layout->maxPerLine = colCount;
  std::vector<ItemData> list;
  for (int r = 0; r < rowCount; ++r) {
    const auto& columns = chosen.rows[static_cast<std::size_t>(r)].columns;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      const ColData& col = columns[static_cast<std::size_t>(c)];
      list.push_back({col.first, r, c, col.type, col.stage()});
    }
  }
  cells->Load(list);
  ++currentLevelIndex;
  InitLevel();
}

void Activity_2_3_3::OnCellHint(Item& cell, bool first) {
  if (first) {
    tutorialItem = cell.TutorialItem();
    return;
  }
  // A tap on any later cell also ends the opening hint.
  if (auto* hint = tutorialItem.Get()) hint->AddTarget(cell.object());
}

Item* Activity_2_3_3::Find(CellAt at) const {
  const ItemsPool* cells = pool.Get();
  if (cells == nullptr) return nullptr;
  for (Item* cell : cells->GetUsedItems()) {
    if (cell->At() == at) return cell;
  }
  return nullptr;
}

Item* Activity_2_3_3::Last() const { return items.empty() ? nullptr : items.back().Get(); }

void Activity_2_3_3::InitLevel() {
  items.clear();
  const ItemsPool* cells = pool.Get();
  if (cells == nullptr) return;
  // The first start cell found wins. It enters path and items together, so both begin with one
  // cell.
  for (Item* cell : cells->GetUsedItems()) {
    if (cell->Data().stage != ColData::Stage::Start) continue;
    cell->Select(Item::State::Ok);
    path.Start(cell->At(), cell->Data().type);
    items.emplace_back(cell);
    break;
  }
  ShowHeaders();
}

void Activity_2_3_3::ShowHeaders() {
  // With next at 1, header 0 is selected, 1 blinks, and 2 and 3 are unselected. Three right steps
  // after the start bring next round to 0: no header is selected and the first one blinks.
  const int next = path.NextHeader();
  for (int i = 0; i < static_cast<int>(headerItems.size()); ++i) {
    ItemHeader* header = headerItems[static_cast<std::size_t>(i)].Get();
    if (header == nullptr) continue;
    header->StopBlink(true);
    i < next ? header->Select() : header->Unselect();
    if (i == next && !path.Completed()) header->Blink(ItemHeader::blinkScale, -1);
  }
}

void Activity_2_3_3::RemoveAllTriggers() {
  if (openingHintDone) return;
  openingHintDone = true;
  // The opening hint has done its work at the first tap that counts.
  if (auto* hint = tutorialItem.Get()) {
    hint->ClearTrigger();
    hint->Hide();
  }
}

CyclePath::Step Activity_2_3_3::Tap(Item& cell) {
  const CyclePath::Step step =
      path.Tap(cell.At(), cell.Data().type, cell.Data().stage == ColData::Stage::End);
  // An ignored tap leaves the opening hint in place.
  if (step.kind != CyclePath::Kind::Ignored) RemoveAllTriggers();
  return step;
}

void Activity_2_3_3::AfterAdd(Item& cell, const CyclePath::Step& step) {
  items.emplace_back(&cell);
  if (!step.right) {
    // The hint on wrong cells moves to the newest one.
    for (const auto& handle : items) {
      if (Item* each = handle.Get(); each != nullptr && each != &cell) each->ShowHint(false);
    }
    // Tap has already recorded this cell as the newest wrong one, so a value here means only that
    // hints are still allowed. A wrong step leaves the headers alone, as it does not move
    // NextHeader.
    if (path.HintedWrong()) cell.ShowHint(true);
    if (auto* sound = wrongAudio.Get()) sound->PlayOneShot(sound->clip());
    return;
  }
  ShowHeaders();
  if (!step.completed) return;
  MarkAsCompleted();
  if (auto* sound = endAudio.Get()) sound->PlayOneShot(sound->clip());
  if (auto* text = animatedText.Get()) text->Show(kTextTime);
  // Every cell stops taking taps before the activity returns, so the finished path stays as it is.
  if (const ItemsPool* cells = pool.Get()) {
    for (Item* each : cells->GetUsedItems()) each->SetIsEnabled(false);
  }
  Return();
}

void Activity_2_3_3::AfterRemove(const CyclePath::Step& step) {
  // Read before pop_back, since afterwards Last gives the cell before it. The path itself has
  // already dropped the cell.
  Item* removed = Last();
  if (!items.empty()) items.pop_back();
  if (!step.right) {
    if (removed != nullptr) removed->ShowHint(false);
    // With wrong cells A and then B, taking back B moves the hint to A. Taking back A leaves none,
    // and later wrong cells get no hint.
    if (const auto hinted = path.HintedWrong()) {
      if (Item* cell = Find(*hinted)) cell->ShowHint(true);
    }
    return;
  }
  ShowHeaders();
}

}  // namespace a_2_3_3::Logic
