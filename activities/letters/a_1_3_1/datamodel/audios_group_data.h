#pragma once
// The pairs' own data, the element "audios_group" of its config.xml: one "audio" per word, in play
// order, with the written word and the id of the clip that speaks it, per language.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_1_3_1::DataModel {

struct AudioData {
  int id = 0;  // attribute "id": read, never used
  I18nString text;
  I18nString locution;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Element("text", text);
    m.Element("locution", locution);
  }
};

class AudiosGroupData {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.DataModel.AudiosGroupData";
  static constexpr std::string_view kXmlRoot = "audios_group";

  std::vector<AudioData> audios;

  void Serialize(engine::xml::Mapper& m) { m.Repeated("audio", audios); }
};

}  // namespace a_1_3_1::DataModel
