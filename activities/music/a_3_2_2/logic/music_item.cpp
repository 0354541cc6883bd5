/*
 * Ties a tile to one window of the shared tracks' time and reports how far they are through it.
 * Init derives the window's index from the activity's list, and SetLength gives its size. Play
 * makes the instrument audible and saves the track time; the caller then alternates HasEnded and
 * Refresh to notice the end.
 */
#include "activities/music/a_3_2_2/logic/music_item.h"

#include <algorithm>
#include <utility>

#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"
#include "activities/music/a_3_2_2/logic/audio_sources_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_3_2_2::Logic {

void MusicItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(uiTexture);
  visitor(stretch);
  visitor(aSourceController);
}

void MusicItem::Init(int instrumentId, engine::TexturePtr texture, std::shared_ptr<engine::AudioClip> clip,
                     AudioSourcesController* controller, InstrumentType instrumentType,
                     Activity_3_2_2& owner) {
  id = instrumentId;
  instrument = instrumentType;
  audioClip = std::move(clip);
  aSourceController = controller;
  auto& list = owner.MusicItemList();
  list.emplace_back(this);
  index = static_cast<int>(list.size()) - 1;
  // With 7 items per bar, the tenth item has list place 9 and gets index 2. One subtraction covers
  // two bars, and the index matches the slot only if the first bar is filled before the second.
  if (index >= owner.ItemPerBar()) index -= owner.ItemPerBar();
  if (auto* picture = uiTexture.Get()) {
    picture->SetAlpha(0);
    picture->SetMainTexture(std::move(texture));
    UIExtensions::Animate(*picture, kFadeTime,
                          {.prop = engine::Prop::Alpha, .value = 1.f, .delay = kFadeDelay});
  }
  if (auto* fit = stretch.Get()) fit->DoStretch();
  // Never played: the slot's window is heard from the running tracks.
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->SetClip(audioClip);
}

float MusicItem::Time() const {
  const auto* controller = aSourceController.Get();
  return controller != nullptr ? controller->Time() : 0.f;
}

float MusicItem::NormalizedTime() const {
  const float from = length * static_cast<float>(index);
  const float to = length * static_cast<float>(index + 1);
  // A length of 0 counts as finished, which also avoids dividing by zero. Length 2 and index 3
  // give the window 6 to 8, so time 7 yields 0.5.
  if (to <= from) return 1;
  return std::clamp((Time() - from) / (to - from), 0.f, 1.f);
}

// If looping tracks jump back before the last window is seen as full, its progress clamps to 0,
// and only the drop in time shows the end.
bool MusicItem::HasEnded() const { return NormalizedTime() >= 1 || Time() < previousTime; }

void MusicItem::Play() {
  // Instruments count from 1 and sources from 0: Oboe, 3, selects source 2.
  if (auto* controller = aSourceController.Get()) controller->SetVolume(static_cast<int>(instrument) - 1);
  Refresh();
}

void MusicItem::Refresh() { previousTime = Time(); }

}  // namespace a_3_2_2::Logic
