#pragma once
// The composers of the jukebox, the element "compositors" of its config.xml, in playing order: each
// names its portrait, its spoken introduction and its piece by their ids, with its name and the
// piece's title in each language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_3_3_3::DataModel {

class CompositorData {
 public:
  std::string textureId;
  std::string audioCompositorId;
  std::string audioId;
  I18nString name;
  I18nString title;

  void Serialize(engine::xml::Mapper& m) {
    m.Element("texture", textureId);
    m.Element("audio_compositor", audioCompositorId);
    m.Element("audio", audioId);
    m.Element("name", name);
    m.Element("title", title);
  }
};

class CompositorsData {
 public:
  static constexpr std::string_view kXmlRoot = "compositors";

  std::vector<CompositorData> compositors;  // "compositor" elements, in file order

  void Serialize(engine::xml::Mapper& m) { m.Repeated("compositor", compositors); }
};

}  // namespace a_3_3_3::DataModel
