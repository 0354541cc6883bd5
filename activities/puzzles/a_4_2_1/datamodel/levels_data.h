#pragma once
// The shape-outline levels, the element "levels" of the activity's config.xml: per level the shapes the
// palette offers and their colours.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_4_2_1::DataModel {

class LevelsData {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_1.DataModel.LevelsData";
  static constexpr std::string_view kXmlRoot = "levels";

  // One "available_piece": "type" a shape id, "color" a colour number (both as in Piece).
  class PieceData {
   public:
    int type = 0;
    int color = 0;
    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("type", type);
      m.Attribute("color", color);
    }
  };

  class LevelData {
   public:
    std::vector<PieceData> availablePieces;
    void Serialize(engine::xml::Mapper& m) { m.List("available_pieces", "available_piece", availablePieces); }
  };

  std::vector<LevelData> Levels;

  void Serialize(engine::xml::Mapper& m) { m.Repeated("level", Levels); }
};

}  // namespace a_4_2_1::DataModel
