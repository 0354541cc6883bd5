/*
 * Runs the music, the dancer and the musicians through Play, Pause and the dial's SetClickSound.
 * Music and clicks share one audio source, which the MusicEnds routine watches frame by frame:
 * once the source falls silent, Pause(true) plays again at the velocity held at that moment. A
 * dial click replaces the clip, so while the music runs it leads to such a restart too. A stop
 * that is meant to last goes through Pause(false), which ends the routine as well as the sound.
 */
#include "activities/body/a_5_3_3/logic/activity_5_3_3.h"

#include <string>

#include "activities/body/a_5_3_3/logic/collision.h"
#include "engine/log/log.h"

namespace a_5_3_3::Logic {

namespace {
constexpr float kApplauseVolume = 0.5f;
}  // namespace

void Activity_5_3_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepGuitar);
  visitor(sheepDrums);
  visitor(panelCollider);
  visitor(anim);
  visitor(audioSource);
}

void Activity_5_3_3::Start() {
  Activity::Start();
  for (auto* sheep : {sheepGuitar.Get(), sheepDrums.Get()}) {
    if (sheep != nullptr) sheep->Play(kIdle, true, true);
  }
}

void Activity_5_3_3::OnActivityLoaded() {
  // Emptied first so that another load does not append a second set; the order must stay slow,
  // middle, fast, as Play indexes the list by velocity.
  rockMusicList.clear();
  for (const char* clip : {"music_1", "music_2", "music_3"}) rockMusicList.push_back(Audio(clip));
  firstTime = true;
  idle = false;
}

void Activity_5_3_3::OnUnloadStarted(Common::Logic::ActivityController& sender) {
  Activity::OnUnloadStarted(sender);
  // Ends the watching routine along with the music, which would otherwise start over while the
  // activity unloads.
  Pause(false);
}

void Activity_5_3_3::PlaySheep(int stop, int play) {
  for (auto* sheep : {sheepGuitar.Get(), sheepDrums.Get()}) {
    if (sheep == nullptr) continue;
    sheep->Stop(stop, true);
    sheep->Play(play, true, true);
  }
}

void Activity_5_3_3::Play() {
  if (engine::Animator* dancer = anim.Get()) {
    // Any velocity other than 1 or 2 counts as fast here.
    dancer->speed = velocity == 1 ? 1.f : velocity == 2 ? 1.2f : 1.5f;
    dancer->SetTrigger(danceHash);
  }
  firstTime = false;
  idle = false;
  PlaySheep(kIdle, kPlaying);
  // Velocity 1 to 3 becomes index 0 to 2. A velocity of 0 would wrap round to a huge index, which
  // the size check below turns away, so no music would start.
  const auto index = static_cast<std::size_t>(velocity - 1);
  if (engine::AudioSource* source = audioSource.Get(); source != nullptr && index < rockMusicList.size()) {
    // The pitch is left as the last click set it.
    source->SetClip(rockMusicList[index]);
    source->Play();
  }
  StartCoroutine("MusicEnds", MusicEnds());
  MarkAsCompleted();
}

// With isEnd false the dancer freezes in its pose and everything stops; with isEnd true the dancer
// keeps its speed and Play follows at once.
void Activity_5_3_3::Pause(bool isEnd) {
  if (!isEnd) {
    if (engine::Animator* dancer = anim.Get()) dancer->speed = 0;
    engine::log::Info("Pause_1");
  }
  PlaySheep(kPlaying, kIdle);
  // A watcher left running would take the silence for the end of the song and start the music
  // again.
  StopCoroutine("MusicEnds");
  if (engine::AudioSource* source = audioSource.Get()) source->Stop();
  if (isEnd) {
    Play();
    // The music plays again, so the panel's next tap pauses it: a dial click had told the panel it
    // stopped, and it would otherwise start the music over instead.
    if (Collision* panel = panelCollider.Get()) panel->IsPlaying = true;
  }
  engine::log::Info("Pause_2");
}

engine::Routine Activity_5_3_3::MusicEnds() {
  for (;;) {
    // Waits before the first look, so the source is not judged in the same step in which Play
    // started it.
    co_await engine::NextFrame();
    const engine::AudioSource* source = audioSource.Get();
    if (source == nullptr || !source->isPlaying()) {
      // Play has started a new watcher under the same name by the time this returns, so this one
      // must finish.
      Pause(true);
      co_return;
    }
  }
}

void Activity_5_3_3::SetClickSound() {
  // Before the first play the dancer is already idle, and after one click it has been sent there;
  // the trigger is therefore set once per play, however many clicks follow.
  if (!firstTime && !idle) {
    if (engine::Animator* dancer = anim.Get()) dancer->SetTrigger(idleHash);
    idle = true;
  }
  if (engine::AudioSource* source = audioSource.Get()) {
    source->SetClip(selectorClick);
    source->SetPitch(SetMusicPitch(2));
    source->Play();
  }
}

float Activity_5_3_3::SetMusicPitch(int speed) const {
  return Var(speed == 1 ? "pitch1" : speed == 2 ? "pitch2" : "pitch3");
}

float Activity_5_3_3::SetSeconds(int speed) const {
  return Var(speed == 1 ? "vel1" : speed == 2 ? "vel2" : "vel3");
}

void Activity_5_3_3::PlayApplauses() {
  Collision* panel = panelCollider.Get();
  if (panel != nullptr && panel->PanelCollider() != nullptr) panel->PanelCollider()->SetEnabled(false);
  if (engine::AudioSource* source = audioSource.Get()) {
    source->SetClip(applause);
    source->SetVolume(kApplauseVolume);
    source->SetPitch(SetMusicPitch(2));
    source->Play();
  }
  StartCoroutine("ApplausesEnd", ApplausesEnd());
}

engine::Routine Activity_5_3_3::ApplausesEnd() {
  for (;;) {
    co_await engine::NextFrame();
    const engine::AudioSource* source = audioSource.Get();
    if (source == nullptr || !source->isPlaying()) break;
  }
  Collision* panel = panelCollider.Get();
  if (panel != nullptr && panel->PanelCollider() != nullptr) panel->PanelCollider()->SetEnabled(true);
}

}  // namespace a_5_3_3::Logic
