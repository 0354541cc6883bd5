/*
 * Prepares the activity's sound and closing text: Awake keeps the music from looping, and
 * OnActivityLoaded gives the source its song, which the play button later starts.
 */
#include "activities/body/a_5_1_1/logic/activity_5_1_1.h"

#include "framework/interface/game_feedback.h"

namespace a_5_1_1::Logic {

void Activity_5_1_1::Awake() {
  Activity::Awake();
  if (engine::AudioSource* source = music.Get()) source->SetLoop(false);
}

void Activity_5_1_1::OnActivityLoaded() {
  auto song = Audio("song");
  if (song == nullptr) {
    // Without the song its end could never be reached, so the activity is left at once.
    Common::Logic::LeaveUnplayable("Activity_5_1_1: config.xml lists no clip \"song\"");
    return;
  }
  if (engine::AudioSource* source = aSource.Get()) {
    source->SetLoop(false);
    source->SetClip(song);
  }
  // A missing text becomes an empty string.
  if (auto* text = animatedText.Get()) text->SetText(Text("ui_completed").value_or(""));
}

}  // namespace a_5_1_1::Logic
