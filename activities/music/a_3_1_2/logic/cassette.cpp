/*
 * Passes each player operation to the shared audio player first, then matches the look of the deck
 * to it. Toggle sets the reels, waves, sheep and title together, while Pause switches off just the
 * waves and the sheep. The songs are kept beside the player's clips, and the current clip index
 * picks the title.
 */
#include "activities/music/a_3_1_2/logic/cassette.h"

#include "activities/music/a_3_1_2/logic/waves_controller.h"
#include "engine/animation/animation.h"
#include "engine/scene/object.h"
#include "foundation/locale/locale_manager.h"
#include "framework/logic/activity.h"

namespace a_3_1_2::Logic {

void Cassette::VisitReferences(engine::ReferenceVisitor& visitor) {
  AudioPlayer::VisitReferences(visitor);
  visitor(activity);
  visitor(sheepAnimator);
  visitor(wavesControllers);
  visitor(label);
  visitor(caseSwitcher);
}

void Cassette::Awake() {
  AudioPlayer::Awake();
  if (auto* title = label.Get()) title->SetText("");
}

void Cassette::AddClip(DataModel::SongData songData, ClipPtr clip) {
  // Both lists grow by one in the same call, so the clip at index k has its title in songs[k].
  songs.push_back(std::move(songData));
  AudioPlayer::AddClip(std::move(clip));
}

void Cassette::Play() {
  AudioPlayer::Play();
  if (auto* owner = activity.Get()) owner->MarkAsCompleted();
  Toggle(true);
}

void Cassette::Pause() {
  AudioPlayer::Pause();
  // Toggle(false) here would also stop the reels and empty the title.
  SetWaves(false);
  SetSheep(false);
}

void Cassette::Stop() {
  AudioPlayer::Stop();
  Toggle(false);
}

void Cassette::Rewind() {
  AudioPlayer::Rewind();
  // Follows the base call, so that the title is read from the clip index that call leaves.
  Toggle(true);
}

void Cassette::Forward() {
  AudioPlayer::Forward();
  Toggle(true);
}

void Cassette::Toggle(bool playing) {
  if (auto* reels = object().GetComponent<engine::Animation>()) {
    if (playing) {
      // Reels already turning are left alone, so a skip to another song does not restart their
      // animation.
      if (!reels->isPlaying()) reels->Play();
    } else {
      reels->Stop();
    }
  }
  SetWaves(playing);
  SetSheep(playing);
  if (auto* title = label.Get()) title->SetText(playing ? CurrentTitle() : "");
  if (auto* switcher = caseSwitcher.Get()) switcher->Refresh();
}

void Cassette::SetWaves(bool playing) {
  for (const auto& handle : wavesControllers) {
    if (WavesController* waves = handle.Get()) playing ? waves->Play() : waves->Stop();
  }
}

void Cassette::SetSheep(bool playing) {
  if (auto* animator = sheepAnimator.Get()) animator->SetBool(kOnParameter, playing);
}

std::string Cassette::CurrentTitle() const {
  // With three songs, indices 0 to 2 have a title; -1 or 3 gives an empty one.
  if (currentClipIndex < 0 || currentClipIndex >= static_cast<int>(songs.size())) return "";
  const auto culture = LocaleManager::CurrentCulture();
  const std::string language = culture ? std::string(culture->TwoLetterCode()) : std::string();
  return songs[static_cast<std::size_t>(currentClipIndex)].title[language];
}

}  // namespace a_3_1_2::Logic
