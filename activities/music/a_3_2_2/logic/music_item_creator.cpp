/*
 * Turns a press on an instrument tile into a draggable that carries the tile's id, picture and
 * clips. Init stores these, and Create passes them to the item made by the base class. The
 * enclosing palette supplies the tutorial hint, the container for dragged copies and the activity.
 * The collider itself holds the enabled state, so there is no separate flag to keep in step.
 */
#include "activities/music/a_3_2_2/logic/music_item_creator.h"

#include <utility>

#include "activities/music/a_3_2_2/logic/music_item_draggable.h"
#include "activities/music/a_3_2_2/logic/music_items_pooleable.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_3_2_2::Logic {

void MusicItemCreator::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggableCreator::VisitReferences(visitor);
  visitor(uiTexture);
  visitor(stretch);
  visitor(pool);
}

void MusicItemCreator::Start() { Pool(); }

MusicItemsPooleable* MusicItemCreator::Pool() const {
  // The lookup runs on first need, so it does not depend on Start having run; the result is cached
  // in a mutable field because this method is const.
  if (pool.IsNone()) pool = object().GetComponentInParent<MusicItemsPooleable>();
  return pool.Get();
}

Activity_3_2_2* MusicItemCreator::Activity() const {
  const auto* palette = Pool();
  return palette != nullptr ? palette->Activity() : nullptr;
}

void MusicItemCreator::Init(int instrumentId, engine::TexturePtr picture,
                            std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  id = instrumentId;
  texture = std::move(picture);
  audioClips = std::move(clips);
  // Reads the member, since the parameter has been moved from.
  if (auto* look = uiTexture.Get()) look->SetMainTexture(texture);
  if (auto* fit = stretch.Get()) fit->DoStretch();
}

bool MusicItemCreator::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void MusicItemCreator::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  if (auto* look = uiTexture.Get())
    UIExtensions::Animate(*look, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : kDisabledAlpha);
}

engine::Transform* MusicItemCreator::Create() {
  MusicItemsPooleable* palette = Pool();
  if (palette != nullptr) {
    // The press hint's step: it goes, and the drop hint comes, once.
    if (auto* hint = palette->TutorialItemPress(); hint != nullptr && hint->object().activeSelf()) {
      hint->Hide();
      if (auto* next = hint->Next()) next->Show();
    }
  }
  engine::Transform* item = UIDraggableCreator::Create();
  if (item == nullptr) return nullptr;
  auto* draggable = item->object().GetComponent<MusicItemDraggable>();
  // An item without a MusicItemDraggable is still handed back, but gets no id, picture or clips.
  if (draggable == nullptr) return item;
  // Bar::Add later casts this id to InstrumentType, so ids must follow that enum's numbers.
  draggable->SetId(id);
  if (palette != nullptr) {
    if (auto* dragged = palette->DraggablesContainer()) draggable->Refresh(dragged->transform());
  }
  draggable->Init(texture, audioClips);
  return item;
}

}  // namespace a_3_2_2::Logic
