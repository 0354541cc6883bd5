/*
 * Fills the jukebox once the activity is loaded. The composers are read from the configuration,
 * each is handed to the player with its portrait and two clips, and then the player is set to the
 * first one with an empty source.
 */
#include "activities/music/a_3_3_3/logic/activity_3_3_3.h"

#include <string>
#include <utility>

#include "framework/interface/game_feedback.h"

namespace a_3_3_3::Logic {

void Activity_3_3_3::OnActivityLoaded() {
  LoadCustomData<DataModel::CompositorsData>(
      std::string(DataModel::CompositorsData::kXmlRoot),
      [self = engine::Handle<Activity_3_3_3>(this)](DataModel::CompositorsData composers) {
        Activity_3_3_3* activity = self.Get();
        if (activity == nullptr) return;
        activity->compositorsData = std::move(composers);
        CompositorsPlayer* jukebox = activity->player.Get();
        if (jukebox == nullptr) return;
        // An empty list ends here, before Init(0) could select a composer that does not exist.
        if (activity->compositorsData.compositors.empty()) {
          Common::Logic::LeaveUnplayable(
              "Activity_3_3_3: \"" + GetConfigPath(activity->category, activity->level, activity->id) +
              "\" lists no <compositor> under <compositors>: there is nothing to play");
          return;
        }
        for (const auto& compositor : activity->compositorsData.compositors) {
          jukebox->AddClip(compositor, activity->Texture(compositor.textureId),
                           activity->Audio(compositor.audioCompositorId),
                           activity->Audio(compositor.audioId));
        }
        // Comes after the loop because Init shows composer 0, whose data has to be in place by
        // then.
        jukebox->Init(0);
        // Idle: nothing on the source until the first play, which begins with the introduction.
        jukebox->SetClip(CompositorsPlayer::ClipPtr());
      });
}

}  // namespace a_3_3_3::Logic
