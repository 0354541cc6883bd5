#pragma once
// The choir's timing tables, the element "songsData" of its config.xml: per singer, the moments its
// mouth opens and closes along its voice.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_3_2_3::DataModel {

// From `time` (seconds into the voice) the mouth sings when `on`.
class StepData {
 public:
  bool on = false;
  float time = 0;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("on", on);
    m.Text(time);
  }
};

class SongData {
 public:
  int id = 0;                   // the singer's
  std::vector<StepData> steps;  // in time order; the first applies from 0

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", id);
    m.List("sync", "step", steps);
  }
};

class SongsData {
 public:
  static constexpr std::string_view kXmlRoot = "songsData";

  std::vector<SongData> songs;

  void Serialize(engine::xml::Mapper& m) { m.Repeated("songData", songs); }
};

}  // namespace a_3_2_3::DataModel
