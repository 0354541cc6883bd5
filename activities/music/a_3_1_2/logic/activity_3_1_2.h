#pragma once
// Activity 3.1.2, the cassette player: the songs of config.xml on a cassette with play, pause, stop,
// rewind and forward. Free play: every start of a song marks the activity completed, and the child
// leaves with the header's back button.

#include <string_view>

#include "activities/music/a_3_1_2/datamodel/songs_data.h"
#include "engine/scene/handle.h"
#include "framework/logic/activity.h"

namespace a_3_1_2::Logic {

class Cassette;

// config.xml lists one clip per song and the "songs" subtree, whose entries name those clips by id.
class Activity_3_1_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_2.Logic.Activity_3_1_2";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Cassette> cassette;

  const DataModel::SongsData& SongsData() const { return songsData; }

  void DoReset() override {}
  void Validate() override {}
  // Reads the songs; once they are there, the cassette takes them and waits on the first. A list
  // without a song cannot be played: it is logged and the child goes back to the selector.
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(cassette); }

 private:
  void OnSongsLoaded(DataModel::SongsData songs);

  DataModel::SongsData songsData;
};

}  // namespace a_3_1_2::Logic
