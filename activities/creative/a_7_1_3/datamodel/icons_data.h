#pragma once
// The pictures of good or bad, the element "icons" of its config.xml: one "icon" per picture, in file
// order; the picture at position i is the texture "i + 1".

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_7_1_3::DataModel {

class IconData {
 public:
  int id = 0;         // read, not used by the game
  bool good = false;  // the picture shows something good

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("good", good);
  }
};

class IconsData {
 public:
  static constexpr std::string_view kXmlRoot = "icons";

  std::vector<IconData> icons;  // "icon" elements

  void Serialize(engine::xml::Mapper& m) { m.Repeated("icon", icons); }
};

}  // namespace a_7_1_3::DataModel
