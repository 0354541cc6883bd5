#pragma once
// The draggable of a tray character: dropped on a free slot it stays there and leaves a copy of
// itself ("DragCopy") at its tray place, so the tray never runs empty; missed, it glides home.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_draggable.h"

namespace a_2_1_2::Logic {
class Activity_2_1_2;
}

namespace a_2_1_2::Interface {

class DragCharacter;
class DropCharacter;

// On the object of a tray DragCharacter, with a UI panel and an audio source. Unlike the base, a
// re-enabled character keeps its place. Its home is stored 0.2 s after its first frame, after the tray
// has laid it out; a copy is given its home when it is made, so one released at once still knows it.
class DraggableCharacter : public engine::Cloneable<DraggableCharacter, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_2.Interface.DraggableCharacter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kHomeDelay = 0.2f;
  static constexpr float kReturnTime = 0.5f;
  static constexpr int kDraggedDepth = 30;
  static constexpr int kPlacedDepth = 20;
  static constexpr std::string_view kCopyName = "DragCopy";

  // Scene values. The template builds the same character: picture, identifier, activity and clips.
  engine::Handle<Logic::Activity_2_1_2> activity;
  engine::Prefab itemTemplate;
  std::shared_ptr<engine::AudioClip> clickClip;
  std::shared_ptr<engine::AudioClip> dropClip;

  engine::Event<DraggableCharacter&> OnDropped;
  engine::Event<DraggableCharacter&> OnReturn;

  DragCharacter* GetDragCharacter() const;
  DropCharacter* GetDropCharacter() const;
  engine::Vec3 DefaultPosition() const { return defaultPosition; }
  void SetDefaultPosition(engine::Vec3 position);

  void OnPress(bool pressed) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;

  // Glides home in 0.5 s; then the collider is on again and OnReturn is raised.
  void ReturnHome();
  void ChangeDepth();
  // The present place becomes its home.
  void ResetPosition();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override {}
  void Start() override;

 private:
  void FinishReturn();
  void SetDepth(int depth);

  engine::Vec3 defaultPosition;
  bool homeKnown_ = false;
  engine::Handle<engine::UIPanel> panel;
  engine::Handle<DragCharacter> dragCharacter;
  engine::Handle<DropCharacter> dropCharacter;
};

}  // namespace a_2_1_2::Interface
