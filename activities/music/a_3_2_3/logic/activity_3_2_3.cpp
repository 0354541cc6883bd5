/*
 * Runs the round from loading to the way back. The timing tables are loaded and shared out to the
 * singers, then the intro plays, the darkness fades, and only after that do the sheep take taps.
 * From there the singers drive it: each tap calls Validate, and one that finds its own voice
 * stopped also calls PlayAll, which starts the other voices and the wait for the end. Callbacks
 * that finish later hold a handle to the activity, not a bare pointer, because it may be gone by
 * then.
 */
#include "activities/music/a_3_2_3/logic/activity_3_2_3.h"

#include <string>
#include <utility>

#include "foundation/ui/ui_extensions.h"
#include "framework/interface/game_feedback.h"

namespace a_3_2_3::Logic {

namespace {
constexpr std::string_view kDataRoot = "songsData";
constexpr std::string_view kEndTextId = "ui_completed";
constexpr float kAnimatedTextTime = 1;
}  // namespace

void Activity_3_2_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(startFade);
  visitor(introFade);
  visitor(sheepsingers);
  visitor(animatedText);
}

void Activity_3_2_3::OnActivityLoaded() {
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  engine::Handle<Activity_3_2_3> self(this);
  LoadCustomData<DataModel::SongsData>(std::string(kDataRoot), [self](DataModel::SongsData songs) {
    if (auto* activity = self.Get()) activity->OnSongsLoaded(std::move(songs));
  });
}

// One singer without a usable table ends the setup for all: the return skips the intro and the
// fade, so the colliders stay off.
void Activity_3_2_3::OnSongsLoaded(DataModel::SongsData songs) {
  songsData = std::move(songs);
  for (const auto& handle : sheepsingers) {
    Singer* singer = handle.Get();
    if (singer == nullptr) continue;
    const DataModel::SongData* found = nullptr;
    // The first table with the singer's id wins; a later duplicate is ignored.
    for (const auto& song : songsData.songs) {
      if (song.id == singer->id) {
        found = &song;
        break;
      }
    }
    // A sheep with no timing table could not follow its voice.
    if (found == nullptr || found->steps.empty()) {
      Common::Logic::LeaveUnplayable("Activity_3_2_3: \"" + GetConfigPath(category, level, id) +
                                     "\" has no <songData id=\"" + std::to_string(singer->id) +
                                     "\"> with a <step> under <songsData>");
      return;
    }
    singer->Init(*found);
  }
  if (auto* intro = introFade.Get()) intro->SetClip(Audio("intro"));
  LightsOn();
}

void Activity_3_2_3::LightsOn() {
  if (auto* intro = introFade.Get()) intro->Play();
  StartCoroutine("WaitForFade", WaitForFade());
}

// Taps are accepted 1 + 2 = 3 seconds after the lights start, or after the first second if there
// is no darkness to fade.
engine::Routine Activity_3_2_3::WaitForFade() {
  co_await engine::WaitSeconds(kFadeWait);
  auto* darkness = startFade.Get();
  if (darkness == nullptr) {
    EnableColliders();
    co_return;
  }
  const engine::Handle<Activity_3_2_3> self(this);
  UIExtensions::Animate(
      *darkness, kFadeTime,
      {.prop = engine::Prop::Alpha, .value = 0.f, .ease = engine::Ease::Linear, .onComplete = [self] {
         if (auto* activity = self.Get()) activity->EnableColliders();
       }});
}

void Activity_3_2_3::EnableColliders() {
  for (const auto& handle : sheepsingers) {
    if (auto* singer = handle.Get()) singer->EnableCollider(true);
  }
}

void Activity_3_2_3::Validate() {
  if (allClicked) return;
  // With no singers the round can't complete; without this start value an empty list would count
  // as all tapped.
  bool all = !sheepsingers.empty();
  for (const auto& handle : sheepsingers) all = all && handle.Get() != nullptr && handle->Clicked();
  // Remembered, so that further taps leave at the top and completion is recorded once.
  allClicked = all;
  if (allClicked) MarkAsCompleted();
}

void Activity_3_2_3::PlayAll() {
  for (const auto& handle : sheepsingers) {
    // The tapped sheep is already playing at full volume; skipping it keeps it heard while the
    // rest start at 0.
    if (auto* singer = handle.Get(); singer != nullptr && !singer->IsPlaying()) singer->Play(0);
  }
  StartCoroutine("WaitForFinish", WaitForFinish());
}

// The first singer's clip sets the length for the whole choir. Without a singer, voice or clip the
// length is 0.
engine::Routine Activity_3_2_3::WaitForFinish() {
  float length = 0;
  if (!sheepsingers.empty()) {
    if (const auto* singer = sheepsingers.front().Get(); singer != nullptr && singer->Song() != nullptr) {
      if (const auto& clip = singer->Song()->clip()) length = clip->Length();
    }
  }
  co_await engine::WaitSeconds(length);
  for (const auto& handle : sheepsingers) {
    Singer* singer = handle.Get();
    if (singer == nullptr) continue;
    // Set before the animations are stopped: Singer::Update leaves at once when finished, so it
    // can't start the mouth again.
    singer->SetFinished(true);
    if (auto* anims = singer->SheepAnims(); anims != nullptr && anims->IsPlaying(Singer::kSinging)) {
      anims->Stop(Singer::kSinging, true);
      anims->Stop(Singer::kMouthClosed, true);  // its mouth shut, the closed frame last
    }
  }
  if (auto* text = animatedText.Get()) text->Show(kAnimatedTextTime);
  Return();
}

void Activity_3_2_3::OnMessageWindowShowStarted(Common::Logic::IMessageDialog& /*sender*/) {
  // The volumes put back after the dialog are the heard and muted ones of this moment.
  RefreshFxAudios();
}

}  // namespace a_3_2_3::Logic
