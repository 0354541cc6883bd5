#pragma once
// A square of the board: it takes one picture, plays the drop sound and tells the board; a double
// tap empties it again.

#include <string_view>

#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_droppable.h"

namespace a_6_1_2::Interface {

class UICellDroppable
    : public engine::Cloneable<UICellDroppable, Common::Interface::UIDroppable<UICellDraggable>> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Interface.UICellDroppable";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::AudioSource> dropAudio;
  engine::Handle<engine::AudioSource> clearAudio;

  engine::Event<UICellDroppable&> OnDropFinished;
  engine::Event<UICellDroppable&> OnCleared;

  UICellDroppable() = default;
  // A copy keeps the scene values, never the listeners.
  UICellDroppable(const UICellDroppable& other)
      : Cloneable(other), dropAudio(other.dropAudio), clearAudio(other.clearAudio) {}

  // The toolkit's double tap: empties the square without passing the turn.
  void OnDoubleClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The drop sound, OnDropFinished, then the square is the last one filled.
  void OnItemDrop() override;
  void OnItemClear() override;
};

}  // namespace a_6_1_2::Interface
