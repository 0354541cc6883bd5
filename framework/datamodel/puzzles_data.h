#pragma once
// The pictures a slice puzzle offers: the element "puzzles" of the activity's config.xml, one
// "puzzle" with an "id" attribute per picture, whose texture resource id is that id in decimal.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/xml/mapper.h"

namespace a_4_2_3::DataModel {

class PuzzleData {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.DataModel.PuzzleData";

  int id = 0;
  // Not in the XML: the activity's picture of that id, and its file, once loaded.
  engine::TextureRef texture;
  std::string texturePath;

  void Serialize(engine::xml::Mapper& m) { m.Attribute("id", id); }
};

class PuzzlesData {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.DataModel.PuzzlesData";
  static constexpr std::string_view kXmlRoot = "puzzles";

  std::vector<PuzzleData> puzzles;

  void Serialize(engine::xml::Mapper& m) { m.Repeated("puzzle", puzzles); }
};

}  // namespace a_4_2_3::DataModel
