#pragma once
// The eggs-and-chickens levels, the element "levels" of the activity's config.xml: per level the ids
// of its eggs, in the order they are dealt.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_4_1_1::DataModel {

class LevelData {
 public:
  int id = 0;  // read, not played
  std::vector<int> eggs;
  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Repeated("egg", eggs);
  }
};

class LevelsData {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_1.DataModel.LevelsData";
  static constexpr std::string_view kXmlRoot = "levels";

  std::vector<LevelData> levels;
  void Serialize(engine::xml::Mapper& m) { m.Repeated("level", levels); }
};

}  // namespace a_4_1_1::DataModel
