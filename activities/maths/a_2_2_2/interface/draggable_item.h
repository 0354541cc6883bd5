#pragma once
// The draggable of a tray picture: dropped on a free place it gives the place its identifier and
// stays there; missed, it glides home.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_draggable.h"

namespace a_2_2_2::Logic {
class Activity_2_2_2;
}

namespace a_2_2_2::Interface {

class DragItem;
class DropItem;

// On the object of a DragItem, with a UI panel and an audio source whose clip is the drop sound.
// Unlike the base, a re-enabled item keeps its place; its home is stored one frame after its first
// frame. The scene makes no copies: every tray holds the pictures its answer needs.
class DraggableItem : public engine::Cloneable<DraggableItem, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.DraggableItem";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kReturnTime = 0.5f;
  static constexpr int kDraggedDepth = 30;
  static constexpr int kPlacedDepth = 20;

  engine::Handle<Logic::Activity_2_2_2> activity;

  engine::Event<DraggableItem&> OnDropped;

  DragItem* GetDragItem() const;
  DropItem* GetDropItem() const;
  engine::Vec3 DefaultPosition() const { return defaultPosition; }

  void OnPress(bool pressed) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;

  // Glides home in 0.5 s; then the collider is on again.
  void ReturnHome();
  void ChangeDepth();
  void ResetPosition() { defaultPosition = transform().localPosition(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override {}
  void Start() override;

 private:
  void SetDepth(int depth);

  engine::Vec3 defaultPosition;
  engine::Handle<engine::UIPanel> panel;
  engine::Handle<DragItem> dragItem;
  engine::Handle<DropItem> dropItem;
};

}  // namespace a_2_2_2::Interface
