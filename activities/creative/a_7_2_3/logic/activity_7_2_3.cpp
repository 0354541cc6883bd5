/*
 * Sets up the monster screen at start and the music player once the activity has loaded. Start
 * points the captures at the gallery's folder, gathers the bats' animations, sets the tears
 * looping and launches DelayBats, which works through the gathered list.
 */
#include "activities/creative/a_7_2_3/logic/activity_7_2_3.h"

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_2_3::Logic {

void Activity_7_2_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(captureManager);
  visitor(gallery);
  visitor(audioPlayer);
  visitor(batsContainer);
  visitor(panelTears);
  for (auto& animation : animations) visitor(animation);
}

void Activity_7_2_3::Start() {
  Activity::Start();
  if (auto* capture = captureManager.Get(); capture != nullptr && gallery.Get() != nullptr) {
    capture->SetImageFolder(gallery->ImagesPath());
  }
  animations.clear();
  if (engine::Object* bats = batsContainer.Get()) {
    for (auto* animation : bats->GetComponentsInChildren<Common::Interface::UITextureAnimation>(true)) {
      animations.emplace_back(animation);
    }
  }
  if (engine::UIPanel* tears = panelTears.Get()) {
    // Each loop starts again from the tears' first alpha: they well up again and again.
    UIExtensions::Animate(*tears, tearsTime, {.prop = engine::Prop::Alpha, .value = 1.f, .loops = -1});
  }
  StartCoroutine("DelayBats", DelayBats());
}

engine::Routine Activity_7_2_3::DelayBats() {
  // A copy: the list is the one gathered at the start, whatever happens to the bats meanwhile.
  const auto bats = animations;
  for (const auto& handle : bats) {
    // The pauses add up, since each bat waits for the one before it: with delays of 0.5 to 2
    // seconds the third starts 1.5 to 6 seconds after the routine begins.
    co_await engine::WaitSeconds(engine::random::Range(delay.min, delay.max));
    if (auto* animation = handle.Get()) {
      animation->SetEnabled(true);
      animation->Play(true, true);
    }
  }
}

void Activity_7_2_3::OnActivityLoaded() {
  Common::Logic::AudioPlayer* player = audioPlayer.Get();
  if (player == nullptr) return;
  auto song = Audio(kSongId);
  if (song == nullptr) {
    engine::log::Error("a_7_2_3: config.xml lists no song \"1\"; the music player stays silent");
    return;
  }
  // The old clips go only once the song is found, so a missing song leaves the player's list as it
  // was.
  player->clips.clear();
  player->AddClip(std::move(song));
  player->Init(0);
}

}  // namespace a_7_2_3::Logic
