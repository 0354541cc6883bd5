/*
 * Keeps one index, currentIndex, that picks both the visible picture and the clip on the audio
 * source. Awake draws the first picture, Init brings the clips and switches taps on, and a click
 * then draws again, swaps the pictures and plays the matching clip. The collider's enabled flag is
 * the only record of whether the cell takes taps.
 */
#include "activities/music/a_3_1_3/logic/cell.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/random/shuffle.h"
#include "foundation/ui/ui_extensions.h"

namespace a_3_1_3::Logic {

const engine::MessageTable& Cell::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Cell>(Behaviour::Messages(), {{"OnClick", &Cell::OnClick}});
  return table;
}

void Cell::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(pictures);
  visitor(root);
}

void Cell::Awake() {
  currentIndex = id - 1;
  Change();
  // Writes the collider's state back unchanged; the point is the second half of the setter, which
  // brings the alpha of root in line with it.
  SetIsEnabled(IsEnabled());
}

void Cell::Init(ClipList list) {
  clips = std::move(list);
  // Awake drew a picture before there were clips, so the source gets its clip here.
  ChangeAudio();
  SetIsEnabled(true);
}

void Cell::Change() {
  if (PictureCount() < 2) {
    // One picture (or none): a draw "until another comes up" would never end.
    engine::log::Error("Cell " + std::to_string(id) + " (" + object().name() + ") has " +
                       std::to_string(pictures.size()) + " picture(s): it needs two to change");
    currentIndex = 0;
  } else {
    const int old = currentIndex;
    // At least two pictures exist here, so some index is free and the result can be dereferenced.
    // With nine pictures and old at 2, the draw is among 0, 1 and 3 to 8.
    currentIndex = static_cast<int>(*engine::random::PickFree(
        pictures.size(), [old](std::size_t i) { return static_cast<int>(i) != old; }));
  }
  ShowOnly(currentIndex);
}

void Cell::ShowOnly(int index) {
  // The old picture goes first, so a picture never wobbles on beside the new one.
  for (int i = 0; i < PictureCount(); ++i) {
    if (engine::Object* picture = pictures[static_cast<std::size_t>(i)].Get();
        picture != nullptr && i != index) {
      picture->SetActive(false);
    }
  }
  if (index >= 0 && index < PictureCount()) {
    if (engine::Object* picture = pictures[static_cast<std::size_t>(index)].Get()) picture->SetActive(true);
  }
}

void Cell::ChangeAudio() {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr) return;
  const bool inList = currentIndex >= 0 && currentIndex < static_cast<int>(clips.size());
  source->SetClip(inList ? clips[static_cast<std::size_t>(currentIndex)] : nullptr);
}

bool Cell::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void Cell::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  if (auto* widget = root.Get()) {
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : kDisabledAlpha);
  }
}

void Cell::OnClick() {
  Change();
  ChangeAudio();
  auto* source = object().GetComponent<engine::AudioSource>();
  // A clip the data lacks was named in the log when the activity asked for it; the tap stays silent.
  if (source != nullptr && source->clip() != nullptr) source->Play();
}

}  // namespace a_3_1_3::Logic
