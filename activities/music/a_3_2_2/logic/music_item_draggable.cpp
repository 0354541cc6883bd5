/*
 * Carries an instrument's id, picture and clips from its palette tile to the activity. Refresh
 * remembers the first parent and moves the copy under the drag container, and OnEnable uses that
 * memory to put a reused copy back. OnItemDrop finds the activity through the creator tile and
 * hands it the whole draggable.
 */
#include "activities/music/a_3_2_2/logic/music_item_draggable.h"

#include <string>
#include <utility>

#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"
#include "activities/music/a_3_2_2/logic/music_item_creator.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace a_3_2_2::Logic {

void MusicItemDraggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(uiTexture);
  visitor(stretch);
  visitor(defaultTransform);
}

void MusicItemDraggable::OnEnable() {
  // Before the first Refresh no parent is remembered, so the copy stays where it is, as it does
  // when the remembered one is inactive.
  if (auto* home = defaultTransform.Get(); home != nullptr && home->activeInHierarchy()) {
    transform().SetParent(&home->transform(), false);
  }
  UIDraggable::OnEnable();
}

void MusicItemDraggable::Init(engine::TexturePtr picture,
                              std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  texture = std::move(picture);
  audioClips = std::move(clips);
  if (auto* look = uiTexture.Get()) look->SetMainTexture(texture);
  if (auto* fit = stretch.Get()) fit->DoStretch();
}

void MusicItemDraggable::Refresh(engine::Transform& t) {
  // Without the IsNone test, a later call could record the drag container as the home.
  if (defaultTransform.IsNone() && object().parent() != nullptr) defaultTransform = object().parent();
  transform().SetParent(&t, true);
}

std::shared_ptr<engine::AudioClip> MusicItemDraggable::GetAudioClip(int index) const {
  // A null clip stored within the range is returned as it is, without an error here.
  if (index >= 0 && static_cast<std::size_t>(index) < audioClips.size()) return audioClips[index];
  engine::log::Error("MusicItemDraggable: instrument " + std::to_string(Id()) + " has no clip " +
                     std::to_string(index));
  return nullptr;
}

void MusicItemDraggable::OnItemDrop(Common::Interface::UIDroppableBase& /*target*/) {
  // The cast gives null for a creator of another type; with no activity to tell, the drop ends in
  // Return.
  auto* tile = dynamic_cast<MusicItemCreator*>(Creator());
  Activity_3_2_2* owner = tile != nullptr ? tile->Activity() : nullptr;
  if (owner == nullptr) {
    Return();
    return;
  }
  owner->NotifyDrop(*this);
}

}  // namespace a_3_2_2::Logic
