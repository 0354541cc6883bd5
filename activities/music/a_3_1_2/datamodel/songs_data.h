#pragma once
// The cassette's songs, the element "songs" of its config.xml: one `song` per clip, in playing order,
// each with its title in every culture.
//
//   <songs><song id="song_01"><title><es>...</es><ca>...</ca></title><locution>...</locution></song></songs>

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_3_1_2::DataModel {

class SongData {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_2.DataModel.SongData";

  std::string id;       // the id of the song's clip among the activity's audios
  I18nString title;     // shown while the song plays
  I18nString locution;  // the title as spoken; read, not used

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Element("title", title);
    m.Element("locution", locution);
  }
};

class SongsData {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_2.DataModel.SongsData";
  static constexpr std::string_view kXmlRoot = "songs";

  std::vector<SongData> songs;

  void Serialize(engine::xml::Mapper& m) { m.Repeated("song", songs); }
};

}  // namespace a_3_1_2::DataModel
