#pragma once
// The pictures of memory pairs, the element "data" of its config.xml: each image is the texture named
// by its id, dealt on two cards.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_5_2_1::DataModel {

class ImageData {
 public:
  int Id = 0;
  std::string Name;  // read, not used by the game

  void Serialize(engine::xml::Mapper& m) {
    m.Element("id", Id);
    m.Element("name", Name);
  }
};

class ImagesData {
 public:
  static constexpr std::string_view kXmlRoot = "data";

  std::vector<ImageData> Images;  // "image" elements under "images", in file order

  void Serialize(engine::xml::Mapper& m) { m.List("images", "image", Images); }
};

}  // namespace a_5_2_1::DataModel
