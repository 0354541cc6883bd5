#pragma once
// A stage picture of the life cycle board. Dropped on a slot it stays there, closed to further drags,
// until a wrong check or the next cycle sends it home; released elsewhere it glides home.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_draggable.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_8_2_3::Logic {
class Activity_8_2_3;
}

namespace a_8_2_3::Interface {

// On an object with a UI panel, a 2D collider and an audio source whose clip is the drop sound. Its home
// is its local position one frame after its first frame; enabling it never moves it. The scene sets
// disableOnDrop, so a placed picture takes no touch until ReturnHome has brought it back.
class DraggableItem : public engine::Cloneable<DraggableItem, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_3.Interface.DraggableItem";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kReturnTime = 0.5f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr int kDraggedDepth = 30;
  static constexpr int kPlacedDepth = 20;

  // Scene values.
  engine::Handle<Logic::Activity_8_2_3> activity;
  engine::Handle<engine::UISprite> image;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<DraggableItem&> OnDropped;

  // The stage shown, 0 when unset.
  int Order() const { return order; }
  void SetOrder(int value) { order = value; }
  // Whether it was last dropped on the slot of its stage.
  bool Coincidence() const { return coincidence; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  engine::Vec3 DefaultPosition() const { return defaultPosition; }

  void OnPress(bool pressed) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;

  // The stage and its sprite, at the sprite's natural size.
  void SetItem(int number, std::string_view spriteName);
  // Glides home in 0.5 s, then FinishReturn.
  void ReturnHome();
  // The collider on again: the picture can be dragged.
  void FinishReturn();
  void ChangeDepth();
  void Show();
  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override {}
  void Start() override;

 private:
  void SetDepth(int depth);
  // One frame after the first: the layout has placed the picture, and that place is its home.
  engine::Routine DelayDefaultPosition();

  engine::Vec3 defaultPosition;
  engine::Handle<engine::UIPanel> panel;
  int order = 0;
  bool coincidence = false;
};

}  // namespace a_8_2_3::Interface
