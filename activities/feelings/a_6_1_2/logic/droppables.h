#pragma once
// The board's memory of the square filled last, for the undo button.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_6_1_2::Interface {
class RemoveButton;
class UICellDroppable;
}  // namespace a_6_1_2::Interface

namespace a_6_1_2::Logic {

class DroppablesPooleable;

// On the board's parent object, above every square.
class Droppables : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Logic.Droppables";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Interface::RemoveButton> removeButton;
  engine::Handle<DroppablesPooleable> pool;

  Interface::UICellDroppable* LastCellDroppable() const;
  // The square filled last; the undo button is enabled, unless that drop filled the board.
  void SetLastCellDroppable(Interface::UICellDroppable* cell);
  // Empties the square filled last, when there is one, and disables the undo button.
  void ClearLastCellDropped();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Handle<Interface::UICellDroppable> lastCellDroppable;
};

}  // namespace a_6_1_2::Logic
