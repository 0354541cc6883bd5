/*
 * Fills a row of slots with instrument items and plays them in turn against the shared tracks.
 * Play queues the used items, and the DoSequence coroutine takes them off one by one, waiting
 * until the track time leaves each window. Update places the cursor from currentItem and
 * currentItemPos, which that coroutine sets. The items' lengths must be set before Play, since a
 * length of 0 ends a window at once.
 */
#include "activities/music/a_3_2_2/logic/bar.h"

#include <algorithm>
#include <string>

#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"
#include "activities/music/a_3_2_2/logic/audio_sources_controller.h"
#include "activities/music/a_3_2_2/logic/music_item_draggable.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_3_2_2::Logic {

void Bar::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour<MusicItem>::VisitReferences(visitor);
  visitor(panel);
  visitor(grid);
  visitor(cursor);
  visitor(aSourceController);
  visitor(activity);
  visitor(list);
  visitor(currentItem);
}

void Bar::Awake() {
  PooleableTypedBehaviour<MusicItem>::Awake();
  Clear();
  if (auto* look = cursor.Get()) look->SetAlpha(0);
}

void Bar::Start() { maxElement = initialSize; }

void Bar::Add(MusicItemDraggable& draggable) {
  if (!HasSpaceLeft()) return;
  MusicItem* item = Get();
  if (item == nullptr) return;
  // The count is read after Get, so it includes the new item and starts at 1.
  const int n = UsedItemCount();
  // The leading zero keeps the names in slot order when Play sorts them as text: "02" comes before
  // "10", while "2" would not.
  item->object().SetName((n < 10 ? "0" : "") + std::to_string(n) + " - Item");
  // Bar 0 takes the windows 0 to 6 of the tracks, bar 1 the clips 8 to 14 (7 is the whole track).
  const int clip = n + id * (initialSize + 1) - 1;
  auto* owner = activity.Get();
  if (owner == nullptr) return;
  const auto instrument = static_cast<InstrumentType>(draggable.Id());
  item->Init(draggable.Id(), draggable.Texture(), draggable.GetAudioClip(clip), aSourceController.Get(),
             instrument, *owner);
  StartCoroutine("DelayReposition", DelayReposition());
}

engine::Routine Bar::DelayReposition() {
  co_await engine::NextFrame();
  if (auto* slots = grid.Get()) slots->Reposition();
}

void Bar::Clear() {
  PooleableTypedBehaviour<MusicItem>::Clear();
  if (auto* look = cursor.Get()) {
    // A fade still waiting or running could otherwise change the alpha again after it is set to 0
    // here.
    engine::Tween::KillAll(*look);
    auto position = look->object().transform().localPosition();
    position.x = 0;
    look->object().transform().SetLocalPosition(position);
    look->SetAlpha(0);
  }
}

void Bar::Play() {
  list.clear();
  auto items = GetUsedItems();
  std::sort(items.begin(), items.end(),
            [](const MusicItem* a, const MusicItem* b) { return a->object().name() < b->object().name(); });
  for (MusicItem* item : items) list.emplace_back(item);
  currentItemPos = 0;
  currentItem = nullptr;
  StartCoroutine("DoSequence", DoSequence());
}

engine::Routine Bar::DoSequence() {
  isPlaying = true;
  ToggleCursor(true, 0.1f, 0);
  co_await engine::WaitSeconds(waitDoSequence);
  while (!list.empty()) {
    currentItem = list.front();
    list.erase(list.begin());
    MusicItem* item = currentItem.Get();
    if (item == nullptr) continue;
    item->Play();
    // The cursor fades out over the last quarter of the last window.
    if (list.empty()) ToggleCursor(false, item->Length() * 0.25f, item->Length() * 0.75f);
    // HasEnded must come before Refresh: it compares the track time with the one saved earlier,
    // and refreshing first would hide a wrap to the start. The handle is asked again after every
    // wait, so an item that has gone ends this loop.
    while (currentItem.Get() != nullptr && !currentItem->HasEnded()) {
      currentItem->Refresh();
      co_await engine::NextFrame();
    }
    ++currentItemPos;
  }
  // Without a current item Update leaves the cursor alone. Both fields are settled before the
  // event is raised, so its handlers see the bar as finished.
  currentItem = nullptr;
  isPlaying = false;
  OnCompleted.Raise(*this);
}

// Only the sources are paused; DoSequence goes on checking the track time every frame.
void Bar::Pause() {
  if (auto* controller = aSourceController.Get()) controller->PauseAll();
}

void Bar::Resume() {
  if (auto* controller = aSourceController.Get()) controller->PlayAll();
}

void Bar::ToggleCursor(bool visible, float duration, float delay) {
  auto* look = cursor.Get();
  if (look == nullptr) return;
  if (visible) {
    auto position = look->object().transform().localPosition();
    position.x = 0;
    look->object().transform().SetLocalPosition(position);
  }
  engine::Tween::KillAll(*look);
  UIExtensions::Animate(*look, duration,
                        {.prop = engine::Prop::Alpha, .value = visible ? 1.f : 0.f, .delay = delay});
}

float Bar::CellWidth() const {
  const auto* slots = grid.Get();
  return slots != nullptr ? slots->cellWidth : 0.f;
}

void Bar::Update() {
  const MusicItem* item = currentItem.Get();
  auto* look = cursor.Get();
  if (item == nullptr || look == nullptr) return;
  auto position = look->object().transform().localPosition();
  // With cells 100 wide, halfway through the third item (position 2) gives 100 * (2 + 0.5) = 250.
  position.x = CellWidth() * (static_cast<float>(currentItemPos) + item->NormalizedTime());
  look->object().transform().SetLocalPosition(position);
}

}  // namespace a_3_2_2::Logic
