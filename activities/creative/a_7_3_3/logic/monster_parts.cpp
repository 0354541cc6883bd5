/*
 * Keeps one visibility flag per part, at the same index as its type, so that a tap on a type can
 * answer with part indices.
 */
#include "activities/creative/a_7_3_3/logic/monster_parts.h"

#include <algorithm>
#include <utility>

namespace a_7_3_3::Logic {

MonsterParts::MonsterParts(std::vector<PartType> partTypes) : types(std::move(partTypes)) {
  visible.reserve(types.size());
  for (PartType type : types) visible.push_back(type == PartType::Eyes);
}

bool MonsterParts::Playable() const {
  bool eyes = std::find(types.begin(), types.end(), PartType::Eyes) != types.end();
  bool other = std::any_of(types.begin(), types.end(), [](PartType t) { return t != PartType::Eyes; });
  return eyes && other;
}

std::vector<int> MonsterParts::Reveal(PartType type) {
  std::vector<int> shown;
  for (std::size_t i = 0; i < types.size(); ++i) {
    // Parts already visible are passed over: with Box, Eyes, Box a first tap on Box returns 0 and
    // 2, a second returns nothing.
    if (types[i] != type || visible[i]) continue;
    visible[i] = true;
    shown.push_back(static_cast<int>(i));
  }
  return shown;
}

bool MonsterParts::AllVisible() const {
  return std::all_of(visible.begin(), visible.end(), [](bool v) { return v; });
}

}  // namespace a_7_3_3::Logic
