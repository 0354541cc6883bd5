#pragma once
// The songs of the sound memory, the element "songs_group" of its config.xml: each song's id is the
// pair it makes (1 and up); its first audio is the whole song, every further one a fragment, one card.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_3_3_1::DataModel {

class SongData {
 public:
  int id = 0;
  int main = 0;  // read and not used
  std::vector<int> audios;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("main", main);
    m.Repeated("audio", audios);
  }
};

class SongsGroupData {
 public:
  static constexpr std::string_view kXmlRoot = "songs_group";

  std::vector<SongData> songs;  // "song" elements, in file order

  void Serialize(engine::xml::Mapper& m) { m.Repeated("song", songs); }
};

}  // namespace a_3_3_1::DataModel
