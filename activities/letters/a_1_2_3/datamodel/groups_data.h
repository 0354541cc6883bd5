#pragma once
// The rounds of listen and pick, the element "groups" of config.xml: one "group" per round, its number
// and the id of the right picture among the round's textures.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_1_2_3::DataModel {

class GroupData {
 public:
  int id = 0;
  int correctId = 0;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("correct", correctId);
  }
};

class GroupsData {
 public:
  static constexpr std::string_view kXmlRoot = "groups";

  std::vector<GroupData> groups;

  // The first group of that number, or none.
  const GroupData* Find(int id) const {
    for (const GroupData& group : groups) {
      if (group.id == id) return &group;
    }
    return nullptr;
  }

  void Serialize(engine::xml::Mapper& m) { m.Repeated("group", groups); }
};

}  // namespace a_1_2_3::DataModel
