#pragma once
// The picture tablet's pages, the element "tablet_images" of its config.xml: one "image" per page with
// its texture id, its written word and the id of its spoken clip, each per language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_1_1_3::DataModel {

class ImageData {
 public:
  std::string id;       // the page's texture
  I18nString text;      // the written word
  I18nString locution;  // the id of the word's clip

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Element("text", text);
    m.Element("locution", locution);
  }
};

class ImagesData {
 public:
  static constexpr std::string_view kXmlRoot = "tablet_images";

  std::vector<ImageData> items;

  void Serialize(engine::xml::Mapper& m) { m.Repeated("image", items); }
};

}  // namespace a_1_1_3::DataModel
