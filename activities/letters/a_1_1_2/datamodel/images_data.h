#pragma once
// The projector's pictures, the element "film_images" of config.xml: one "image" per picture with its
// texture and clip id, the vowel its word begins with (1 to 5), whether it has been shown, and its
// written word per language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_1_1_2::DataModel {

class ImageData {
 public:
  std::string id;
  int vowelid = 0;
  int completed = 0;
  I18nString text;
  I18nString locution;  // read, not used

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("vowelid", vowelid);
    m.Attribute("completed", completed);
    m.Element("text", text);
    m.Element("locution", locution);
  }
};

class ImagesData {
 public:
  static constexpr std::string_view kXmlRoot = "film_images";

  std::vector<ImageData> items;

  void Serialize(engine::xml::Mapper& m) { m.List("images", "image", items); }
};

}  // namespace a_1_1_2::DataModel
