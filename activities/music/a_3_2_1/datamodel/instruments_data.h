#pragma once
// The instruments of the sound pairs, the element "instruments_group" of its config.xml: pair k takes
// the k-th instrument; its id, as text, names its clip, and its img the picture.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_3_2_1::DataModel {

class InstrumentData {
 public:
  int id = 0;
  I18nString text;  // the name shown once the pair is found
  int img = 0;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Element("text", text);
    m.Element("img", img);
  }
};

class InstrumentsGroupData {
 public:
  static constexpr std::string_view kXmlRoot = "instruments_group";

  std::vector<InstrumentData> instruments;  // "instrument" elements, in file order

  void Serialize(engine::xml::Mapper& m) { m.Repeated("instrument", instruments); }
};

}  // namespace a_3_2_1::DataModel
