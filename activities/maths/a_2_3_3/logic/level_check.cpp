#include "activities/maths/a_2_3_3/logic/level_check.h"

#include "activities/maths/a_2_3_3/logic/cycle_path.h"

namespace a_2_3_3::Logic {

using DataModel::ColData;

std::string LevelFault(const DataModel::LevelData& level) {
  if (level.rows.empty() || level.rows.front().columns.empty()) return "no cells";
  const std::size_t width = level.rows.front().columns.size();
  int starts = 0;
  int ends = 0;
  for (std::size_t r = 0; r < level.rows.size(); ++r) {
    const auto& row = level.rows[r];
    if (row.columns.size() != width) {
      return "row " + std::to_string(r + 1) + " has " + std::to_string(row.columns.size()) + " cells, not " +
             std::to_string(width);
    }
    for (std::size_t c = 0; c < row.columns.size(); ++c) {
      const ColData& col = row.columns[c];
      const std::string at = std::to_string(r + 1) + "x" + std::to_string(c + 1);
      if (col.type < 0 || col.type >= kAnimals)
        return "cell " + at + " has animal " + std::to_string(col.type);
      if (col.stage_type < 0 || col.stage_type > 2)
        return "cell " + at + " has stage_type " + std::to_string(col.stage_type);
      if (col.stage() == ColData::Stage::Start) {
        ++starts;
        if (col.type != 0) return "the start " + at + " has animal " + std::to_string(col.type) + ", not 0";
      }
      if (col.stage() == ColData::Stage::End) ++ends;
    }
  }
  if (starts != 1) return std::to_string(starts) + " start cells, not 1";
  if (ends != 1) return std::to_string(ends) + " end cells, not 1";
  return {};
}

}  // namespace a_2_3_3::Logic
