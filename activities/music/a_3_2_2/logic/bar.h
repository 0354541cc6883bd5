#pragma once
// One bar of the score: a row of slots filled in order, and, when it plays, one pass of the tracks
// split into as many windows as it has slots, each letting only its own slot's instrument be heard
// while the cursor sweeps the slot.

#include <functional>
#include <string_view>
#include <vector>

#include "activities/music/a_3_2_2/logic/music_item.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

namespace a_3_2_2::Logic {

class Activity_3_2_2;
class AudioSourcesController;
class MusicItemDraggable;

class Bar : public PooleableTypedBehaviour<MusicItem> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.Bar";
  std::string_view TypeName() const override { return kTypeName; }

  using CompleteHandler = std::function<void(Bar& sender)>;

  // Scene values.
  int id = 0;
  engine::Handle<engine::UIWidget> panel;
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<engine::UIWidget> cursor;
  engine::Handle<AudioSourcesController> aSourceController;
  engine::Handle<Activity_3_2_2> activity;
  float waitDoSequence = 0.1f;

  engine::Event<Bar&> OnCompleted;

  int MaxElement() const { return maxElement; }
  bool HasSpaceLeft() const { return UsedItemCount() < initialSize; }
  bool IsEmpty() const { return UsedItemCount() == 0; }
  bool IsPlaying() const { return isPlaying; }
  MusicItem* CurrentItem() const { return currentItem.Get(); }
  int CurrentItemPos() const { return currentItemPos; }

  // The next free slot takes the draggable's instrument, with the clip of that slot's window.
  void Add(MusicItemDraggable& draggable);
  // Empties every slot; the cursor back at the start, hidden.
  void Clear() override;

  void Play();
  void Pause();
  void Resume();
  void ToggleCursor(bool visible, float duration, float delay);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;
  // The cursor follows the window being heard.
  void Update() override;

 private:
  engine::Routine DoSequence();
  engine::Routine DelayReposition();
  float CellWidth() const;

  int maxElement = 0;
  std::vector<engine::Handle<MusicItem>> list;
  engine::Handle<MusicItem> currentItem;
  int currentItemPos = 0;
  bool isPlaying = false;
};

}  // namespace a_3_2_2::Logic
