/*
 * Gathers the pegs under a row once, sorts them by column and answers questions about neighbours
 * and matches from that list. Drops() collects on demand, so the lookups also work before Awake
 * has run. Check and GetDrops look only at pegs marked dropped, so a double band counts once,
 * through its anchor.
 */
#include "activities/puzzles/a_4_1_3/logic/rubber_row.h"

#include <algorithm>

#include "activities/puzzles/a_4_1_3/logic/rubber_drop.h"

namespace a_4_1_3::Logic {

void RubberRow::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(drops); }

void RubberRow::Collect() {
  if (collected) return;
  collected = true;
  std::vector<RubberDrop*> found = object().GetComponentsInChildren<RubberDrop>(true);
  std::stable_sort(found.begin(), found.end(), [](const RubberDrop* a, const RubberDrop* b) {
    return a->ColumnIndex() < b->ColumnIndex();
  });
  drops.clear();
  for (RubberDrop* drop : found) drops.emplace_back(drop);
}

const std::vector<engine::Handle<RubberDrop>>& RubberRow::Drops() {
  Collect();
  return drops;
}

RubberDrop* RubberRow::Get(int columnIndex) {
  for (const auto& handle : Drops()) {
    if (RubberDrop* drop = handle.Get(); drop != nullptr && drop->ColumnIndex() == columnIndex) return drop;
  }
  return nullptr;
}

std::vector<RubberDrop*> RubberRow::GetDrops() {
  std::vector<RubberDrop*> out;
  for (const auto& handle : Drops()) {
    if (RubberDrop* drop = handle.Get(); drop != nullptr && drop->Dropped()) out.push_back(drop);
  }
  return out;
}

bool RubberRow::IsLast(const RubberDrop& drop) {
  const auto& all = Drops();
  return !all.empty() && all.back().Get() == &drop;
}

RubberDrop* RubberRow::GetNext(const RubberDrop& drop) {
  if (IsLast(drop)) return nullptr;
  // Columns must run without gaps: this looks for the exact number, and a missing one gives null
  // even when further pegs follow.
  return Get(drop.ColumnIndex() + 1);
}

RubberDrop* RubberRow::GetPrevious(const RubberDrop& drop) { return Get(drop.ColumnIndex() - 1); }

bool RubberRow::Check(RubberRow& other) {
  const std::vector<RubberDrop*> model = GetDrops();
  const std::vector<RubberDrop*> answer = other.GetDrops();
  if (model.size() != answer.size()) return false;
  // Pairs go by order, and the peg test compares columns too: bands on 0 and 2 against 0 and 3
  // have equal counts but fail at the second pair. Two empty rows match.
  for (std::size_t i = 0; i < model.size(); ++i) {
    if (!model[i]->Check(*answer[i])) return false;
  }
  return true;
}

void RubberRow::DoReset(bool fast) {
  for (const auto& handle : Drops()) {
    if (RubberDrop* drop = handle.Get()) drop->Clear(fast);
  }
}

}  // namespace a_4_1_3::Logic
