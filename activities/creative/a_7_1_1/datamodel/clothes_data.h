#pragma once
// The clothes of the dressing game, the element "data" of its config.xml: every piece, addressed
// everywhere by its position in the list; each names a sprite of the activity's atlas.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_7_1_1::DataModel {

class ClothData {
 public:
  int id = 0;           // read, not used by the game
  std::string texture;  // the sprite's name

  int Id() const { return id; }
  const std::string& Texture() const { return texture; }

  void Serialize(engine::xml::Mapper& m) {
    m.Element("id", id);
    m.Element("texture", texture);
  }
};

class ClothesData {
 public:
  static constexpr std::string_view kXmlRoot = "data";

  std::vector<ClothData> clothes;  // "clothes", one "cloth" each

  const std::vector<ClothData>& Clothes() const { return clothes; }

  void Serialize(engine::xml::Mapper& m) { m.List("clothes", "cloth", clothes); }
};

}  // namespace a_7_1_1::DataModel
