#pragma once
// The sets of odd one out, the element "groups" of its config.xml: each set is nine pictures, the
// textures "first" to "first + 8", one of them ("different") the odd one.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_8_1_3::DataModel {

class GroupData {
 public:
  int id = 0;  // read, not used by the game
  int first = 0;
  int different = 0;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("first", first);
    m.Attribute("different", different);
  }
};

class GroupsData {
 public:
  static constexpr std::string_view kXmlRoot = "groups";

  std::vector<GroupData> groups;  // "group" elements, in file order

  void Serialize(engine::xml::Mapper& m) { m.Repeated("group", groups); }
};

}  // namespace a_8_1_3::DataModel
