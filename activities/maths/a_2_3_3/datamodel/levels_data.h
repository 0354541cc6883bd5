#pragma once
// The grids of the animal cycle, the element "levels" of config.xml: each "level" holds its "row"s,
// top first, each row its "col"s, leftmost first; a col gives its animal (0 to 3), its stage (1 the
// start, 2 the end) and whether it carries the opening hint.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_2_3_3::DataModel {

class ColData {
 public:
  enum class Stage { None = 0, Start = 1, End = 2 };

  int type = 0;
  int stage_type = 0;
  bool first = false;

  Stage stage() const { return stage_type == 1 ? Stage::Start : stage_type == 2 ? Stage::End : Stage::None; }

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("type", type);
    m.Attribute("stage_type", stage_type);
    m.Attribute("first", first);
  }
};

class RowData {
 public:
  std::vector<ColData> columns;
  void Serialize(engine::xml::Mapper& m) { m.Repeated("col", columns); }
};

class LevelData {
 public:
  std::vector<RowData> rows;
  void Serialize(engine::xml::Mapper& m) { m.Repeated("row", rows); }
};

class LevelsData {
 public:
  static constexpr std::string_view kXmlRoot = "levels";
  std::vector<LevelData> levels;
  void Serialize(engine::xml::Mapper& m) { m.Repeated("level", levels); }
};

}  // namespace a_2_3_3::DataModel
