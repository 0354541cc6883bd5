#pragma once
// A container the pictures are dropped into: its own collider catches the drop, and the picture
// settles into the next free place of a two-row grid, in an order drawn at random for the visit.

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_droppable_base.h"

namespace a_7_3_1::Logic {

class ItemDroppable;

class Container : public engine::Cloneable<Container, Common::Interface::UIDroppableBase> {
 public:
  static constexpr std::string_view kTypeName = "a_7_3_1.Logic.Container";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values: the places it holds, the sound of a picture arriving, the widget the grid fills.
  int capacity = 10;
  engine::Handle<engine::AudioSource> clip;
  engine::Handle<engine::UIWidget> root;

  // The first empty place in the visit's order, or none when the container is full.
  ItemDroppable* GetRandomDroppable() const;
  // Full means no place is free: a drop then misses.
  bool IsEmpty() const override { return GetRandomDroppable() != nullptr; }
  const std::vector<engine::Handle<ItemDroppable>>& Droppables() const { return droppables; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The grid: `capacity` places in two rows, named "<column>x<row>", then shuffled.
  void Start() override;

 private:
  std::vector<engine::Handle<ItemDroppable>> droppables;
};

}  // namespace a_7_3_1::Logic
