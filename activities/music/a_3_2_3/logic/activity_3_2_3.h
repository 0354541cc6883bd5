#pragma once
// Activity 3.2.3, the sheep choir: on a dark stage the intro plays and the lights come up; the first
// tap on a sheep starts every voice of the round at once, only the tapped sheep heard; a heard sheep
// tapped again falls silent, and comes back at the next tap. Every sheep tapped records completion; the
// end of the song brings the pop-up and the way back, tapped or not.

#include <string_view>
#include <vector>

#include "activities/music/a_3_2_3/datamodel/songs_data.h"
#include "activities/music/a_3_2_3/logic/singer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_3_2_3::Logic {

class Activity_3_2_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_3.Logic.Activity_3_2_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeWait = 1;
  static constexpr float kFadeTime = 2;

  // Scene values.
  engine::Handle<engine::UIWidget> startFade;
  engine::Handle<engine::AudioSource> introFade;
  std::vector<engine::Handle<Singer>> sheepsingers;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  bool AllClicked() const { return allClicked; }

  // Every singer not yet singing starts, silent, in the same frame; the end waits for the song.
  void PlayAll();
  void LightsOn();
  void EnableColliders();

  void Validate() override;
  void DoReset() override {}
  void OnActivityLoaded() override;
  void OnMessageWindowShowStarted(Common::Logic::IMessageDialog& sender) override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void OnSongsLoaded(DataModel::SongsData songs);
  engine::Routine WaitForFade();
  engine::Routine WaitForFinish();

  DataModel::SongsData songsData;
  bool allClicked = false;
};

}  // namespace a_3_2_3::Logic
