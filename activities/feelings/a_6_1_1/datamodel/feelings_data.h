#pragma once
// The feelings of the robots, the element "feelings" of config.xml: each feeling's code, the numbers
// of its pictures (the textures "first" to "first" + "count" - 1), its word and the id of the clip
// that speaks it, per language.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_6_1_1::DataModel {

class FeelingData {
 public:
  int id = 0;  // a face matches a robot when their codes are equal
  int first = 0;
  int count = 0;
  I18nString text;
  I18nString locution;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("first", first);
    m.Attribute("count", count);
    m.Element("text", text);
    m.Element("locution", locution);
  }
};

class FeelingsData {
 public:
  static constexpr std::string_view kXmlRoot = "feelings";

  std::vector<FeelingData> feeelings;  // "feeling" elements, in file order

  void Serialize(engine::xml::Mapper& m) { m.Repeated("feeling", feeelings); }
};

}  // namespace a_6_1_1::DataModel
