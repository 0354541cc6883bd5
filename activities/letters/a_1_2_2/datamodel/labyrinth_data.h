#pragma once
// The labyrinth's own data, the element "labyrinth_data" of its config.xml: the letters the slots may
// show, a localised text of comma-separated entries.

#include <string_view>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_1_2_2::DataModel {

class LabyrinthData {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.DataModel.LabyrinthData";
  static constexpr std::string_view kXmlRoot = "labyrinth_data";

  I18nString alphabet;

  const I18nString& Alphabet() const { return alphabet; }

  void Serialize(engine::xml::Mapper& m) { m.Element("alphabet", alphabet); }
};

}  // namespace a_1_2_2::DataModel
