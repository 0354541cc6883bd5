#pragma once
// The picture bubbles' groups, the element "bubble_groups_data" of config.xml: each group holds up to
// six bubbles, each with its id, its picture sprite and, per language, the id of the bubble to find
// (also the id of its spoken word). The "completed" flags give the starting state and change in memory
// only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_1_1_1::DataModel {

class BubbleData {
 public:
  std::string id;
  int completed = 0;
  std::string sprite;
  I18nString Locution;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("completed", completed);
    m.Element("sprite", sprite);
    m.Element("locution", Locution);
  }
};

class BubbleGroupData {
 public:
  std::string id;
  int completed = 0;
  std::vector<BubbleData> items;

  // Every word of the group asked (or the group marked so).
  bool Done() const {
    if (completed == 1) return true;
    for (const BubbleData& bubble : items) {
      if (bubble.completed != 1) return false;
    }
    return true;
  }

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("completed", completed);
    m.Repeated("bubble", items);
  }
};

class BubbleGroupsData {
 public:
  static constexpr std::string_view kXmlRoot = "bubble_groups_data";

  std::vector<BubbleGroupData> items;

  void Serialize(engine::xml::Mapper& m) { m.List("bubble_groups", "bubble_group", items); }
};

}  // namespace a_1_1_1::DataModel
