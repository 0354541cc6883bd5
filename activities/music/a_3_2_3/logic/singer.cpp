/*
 * Handles one sheep's taps, volume and mouth. Muting only turns the volume down while the voice
 * runs on, which keeps it in step with the others and lets Update read the mouth's state from the
 * voice's position at any moment.
 */
#include "activities/music/a_3_2_3/logic/singer.h"

#include <string>

#include "activities/music/a_3_2_3/logic/activity_3_2_3.h"
#include "engine/tween/tween.h"

namespace a_3_2_3::Logic {

void Singer::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(song);
  visitor(sheepAnims);
  visitor(singerCollider);
}

const engine::MessageTable& Singer::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Singer>(Behaviour::Messages(), {{"OnClick", &Singer::OnClick}});
  return table;
}

// True for a muted voice as well, since muting never stops it.
bool Singer::IsPlaying() const {
  const auto* voice = song.Get();
  return voice != nullptr && voice->isPlaying();
}

void Singer::Init(const DataModel::SongData& data) {
  songData = data;
  auto* owner = activity.Get();
  auto* voice = song.Get();
  if (owner != nullptr && voice != nullptr) voice->SetClip(owner->Audio("song_0" + std::to_string(id)));
}

void Singer::OnClick() {
  // Read before the flag is set, to tell a first tap from a later one; the flag itself must be set
  // before Validate, which asks every singer for it.
  const bool before = clicked;
  clicked = true;
  auto* owner = activity.Get();
  if (owner != nullptr) owner->Validate();
  if (IsPlaying()) {
    if (before) {
      Toggle();
    } else {
      AnimateVolume(1);  // it joins in
    }
    return;
  }
  // Before PlayAll, which would otherwise find this voice stopped and start it at volume 0.
  Play(1);
  if (owner != nullptr) owner->PlayAll();
}

void Singer::Play(float volume) {
  paused = false;
  if (auto* voice = song.Get()) {
    // A fade still running would go on changing the volume set on the next line.
    engine::Tween::KillAll(*voice);
    voice->SetVolume(volume);
    voice->Play();
  }
}

void Singer::Toggle() {
  const bool wasPaused = paused;
  paused = !paused;
  AnimateVolume(wasPaused ? 1.f : 0.f);
}

void Singer::AnimateVolume(float volume) {
  auto* voice = song.Get();
  if (voice == nullptr) return;
  engine::Tween::KillAll(*voice);
  engine::Tween::To(*voice, engine::Prop::Volume, volume, kVolumeTime);
}

void Singer::EnableCollider(bool state) {
  if (auto* collider = singerCollider.Get()) collider->SetEnabled(state);
}

void Singer::Update() {
  if (isFinished) return;
  auto* anims = sheepAnims.Get();
  if (anims == nullptr) return;
  const auto* voice = song.Get();
  if (!paused && clicked && voice != nullptr && !songData.steps.empty()) {
    const float position = voice->time();
    const DataModel::StepData* step = &songData.steps.front();
    // Finds the last step whose time has come. With steps at 0, 2.5 and 4 and the voice at 3, the
    // loop takes 2.5 and breaks at 4; this relies on the steps being in time order.
    for (const auto& candidate : songData.steps) {
      if (candidate.time > position) break;
      step = &candidate;
    }
    if (step->on) {
      if (!anims->IsPlaying(kSinging)) {
        anims->Play(kSinging, true, true);
        anims->Stop(kMouthClosed, true);
      }
    } else if (!anims->IsPlaying(kMouthClosed)) {
      anims->Stop(kSinging, true);
      anims->Play(kMouthClosed, true, true);
    }
    return;
  }
  // Muted or never tapped: still, its mouth shut (the closed frame shown last).
  if (anims->IsPlaying(kSinging)) {
    anims->Stop(kSinging, true);
    anims->Stop(kMouthClosed, true);
  }
  if (anims->IsPlaying(kMouthClosed)) anims->Stop(kMouthClosed, true);
}

}  // namespace a_3_2_3::Logic
