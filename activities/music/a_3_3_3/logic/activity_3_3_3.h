#pragma once
// Activity 3.3.3, composers' jukebox: the player shows each composer's portrait, name and piece; play
// speaks the introduction, then the piece follows. Once every composer's introduction has started the
// activity is completed; it never returns by itself.

#include <string_view>

#include "activities/music/a_3_3_3/datamodel/compositors_data.h"
#include "activities/music/a_3_3_3/logic/compositors_player.h"
#include "engine/scene/handle.h"
#include "framework/logic/activity.h"

namespace a_3_3_3::Logic {

// config.xml: the composers under "compositors"; portraits and clips named by their ids.
class Activity_3_3_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_3.Logic.Activity_3_3_3";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<CompositorsPlayer> player;

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(player); }

 private:
  DataModel::CompositorsData compositorsData;
};

}  // namespace a_3_3_3::Logic
