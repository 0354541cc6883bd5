#pragma once
// The pegboard levels, the element "levels" of the activity's config.xml: per level the bands the
// palette must offer ("colors") and the pattern, row by row, each band anchored on a peg ("col"). Sizes
// and colours are read as numbers; the activity leaves out those outside its tables.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_4_1_3::DataModel {

class LevelsData {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.DataModel.LevelsData";
  static constexpr std::string_view kXmlRoot = "levels";

  class RubberData {
   public:
    int size = 0;
    int color = 0;
    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("size", size);
      m.Attribute("color", color);
    }
  };

  class ColData {
   public:
    int index = 0;
    int size = 0;
    int color = 0;
    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("index", index);
      m.Attribute("size", size);
      m.Attribute("color", color);
    }
  };

  class RowData {
   public:
    std::vector<ColData> cols;
    int ColumnCount() const { return static_cast<int>(cols.size()); }
    const ColData* GetColumn(int index) const {
      return index >= 0 && index < ColumnCount() ? &cols[static_cast<std::size_t>(index)] : nullptr;
    }
    void Serialize(engine::xml::Mapper& m) { m.Repeated("col", cols); }
  };

  class LevelData {
   public:
    std::vector<RubberData> colors;
    std::vector<RowData> rows;
    void Serialize(engine::xml::Mapper& m) {
      m.List("colors", "color", colors);
      m.List("rows", "row", rows);
    }
  };

  std::vector<LevelData> Levels;
  void Serialize(engine::xml::Mapper& m) { m.Repeated("level", Levels); }
};

}  // namespace a_4_1_3::DataModel
