#pragma once
// One part of a face (the eyes, the eyebrows, the nose, the mouth, the ears or the cheeks): held, it
// hides the face and the parts already placed; dropped on the face it stays there for good, dropped
// anywhere else it glides home.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_draggable.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_5_2_3::Logic {
class Activity_5_2_3;
}

namespace a_5_2_3::Interface {

class DropPanel;

// On an object with a UI panel, a 2D collider and an audio source, under its face's panel of parts.
// Unlike the base, enabling it keeps its position, rotation and scale.
class DraggableFacePart : public engine::Cloneable<DraggableFacePart, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_3.Interface.DraggableFacePart";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;
  static constexpr int kHeldDepth = 15;
  static constexpr int kPlacedDepth = 10;

  // Scene values.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::UIWidget> widget;
  engine::Handle<DropPanel> dropPanel;
  std::shared_ptr<engine::AudioClip> pressClip;
  std::shared_ptr<engine::AudioClip> dropClip;
  engine::Handle<Logic::Activity_5_2_3> activity;

  engine::Event<DraggableFacePart&> OnPressed;
  engine::Event<DraggableFacePart&> OnDropped;

  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  bool Placed() const { return placed; }
  engine::Vec3 DefaultPosition() const { return defaultPosition; }

  void OnPress(bool pressed) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& target) override;
  void OnItemDropMissed() override;

  // Collider off and home in 0.5 s; then no longer placed.
  void ReturnHome();
  void ChangeDepth();
  // The widget's alpha to 1 (0) over 0.5 s.
  void Show();
  void Hide();
  void EnableCollider(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override {}

 private:
  void FinishReturn();
  void Fade(float alpha);
  void SetDepth(int depth);
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Vec3 defaultPosition;
  engine::Handle<engine::UIPanel> panel;
  engine::Handle<engine::Object> parent;
  std::vector<engine::Handle<DraggableFacePart>> draggables;
  bool placed = false;
  engine::TweenRef moving;
  engine::TweenRef fading;
};

}  // namespace a_5_2_3::Interface
