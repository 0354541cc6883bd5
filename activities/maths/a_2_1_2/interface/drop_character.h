#pragma once
// A row's empty slot: it takes one drop while its collider is on, and carries the hint that shows
// where the first tray character goes.

#include <string_view>

#include "activities/maths/a_2_1_2/interface/character.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_2_1_2::Interface {

// Its object also carries a default droppable: since nothing ever fills that, the slot accepts a drop
// exactly while its collider is enabled.
class DropCharacter : public engine::Cloneable<DropCharacter, Character> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_2.Interface.DropCharacter";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  // The sprite off, no identifier, hint hidden, collider on.
  void ResetCharacter() override;
  void ShowTutorialItem();
  void HideTutorialItem();

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    Character::VisitReferences(visitor);
    visitor(tutorialItem);
  }
};

}  // namespace a_2_1_2::Interface
