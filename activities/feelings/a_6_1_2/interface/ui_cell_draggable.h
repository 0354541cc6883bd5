#pragma once
// A picture dragged from a source onto the board, and lying there. It lands only on an empty square;
// the newest picture lies on top of the others.

#include <string_view>

#include "activities/feelings/a_6_1_2/interface/ui_cell.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_draggable.h"

namespace a_6_1_2::Interface {

// Its object carries its UICell and its own panel, whose depth orders the pictures.
class UICellDraggable : public engine::Cloneable<UICellDraggable, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Interface.UICellDraggable";
  std::string_view TypeName() const override { return kTypeName; }

  // Pictures enabled at the moment, plus one: the depth of the newest. Shared by every picture.
  static int DepthCounter() { return depthCounter; }

  // The base id, then the variant of that id shown.
  void SetId(int value) override;
  bool Hit(Common::Interface::UIDroppableBase* droppable) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override {}
  // Starts the animations of its picture.
  void Play();

  engine::UIPanel* Panel() const { return panel.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<UICell> cell;
  engine::Handle<engine::UIPanel> panel;

 private:
  static int depthCounter;
};

}  // namespace a_6_1_2::Interface
