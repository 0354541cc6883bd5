#pragma once
// The animals of the halves activity, the element "data" of its config.xml: one animal per entry,
// numbered 1 to N, with its name in every culture.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_8_1_2::DataModel {

class AnimalData {
 public:
  int id = 0;       // 1 to N: its halves are the textures "id" and "N + id", its name the clip "id"
  I18nString name;  // "name"

  int Id() const { return id; }
  const I18nString& Name() const { return name; }

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Element("name", name);
  }
};

class AnimalsData {
 public:
  static constexpr std::string_view kXmlRoot = "data";

  std::vector<AnimalData> animals;  // "animals", one "animal" each

  const std::vector<AnimalData>& Animals() const { return animals; }

  void Serialize(engine::xml::Mapper& m) { m.List("animals", "animal", animals); }
};

}  // namespace a_8_1_2::DataModel
