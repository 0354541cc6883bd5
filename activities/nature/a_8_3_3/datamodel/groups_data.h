#pragma once
// The sets of related pictures, the element "groups" of its config.xml: each set is a main picture and
// one subgroup per small window, five pictures ("first" to "first + 4") of which one ("related")
// belongs with the main one.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_8_3_3::DataModel {

class SubgroupData {
 public:
  int id = 0;  // read, not used by the game
  int first = 0;
  int related = 0;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("first", first);
    m.Attribute("related", related);
  }
};

class GroupData {
 public:
  int id = 0;  // read, not used by the game
  int main = 0;
  std::vector<SubgroupData> subgroups;  // "subgroup" elements, in window order

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("main", main);
    m.Repeated("subgroup", subgroups);
  }
};

class GroupsData {
 public:
  static constexpr std::string_view kXmlRoot = "groups";

  std::vector<GroupData> groups;  // "group" elements

  void Serialize(engine::xml::Mapper& m) { m.Repeated("group", groups); }
};

}  // namespace a_8_3_3::DataModel
