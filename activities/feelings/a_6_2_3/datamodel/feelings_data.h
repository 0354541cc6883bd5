#pragma once
// The feelings of the words-and-faces memory, the element "feelings" of its config.xml: pair c takes
// the c-th entry, whatever its id; its locution in the current language names the word's clip.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_6_2_3::DataModel {

class FeelingData {
 public:
  int id = 0;           // read, not used by the game
  I18nString text;      // read, not used by the game
  I18nString locution;  // the id of the spoken word's clip

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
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

}  // namespace a_6_2_3::DataModel
