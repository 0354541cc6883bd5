#pragma once
// The draggable of a coloured character: dropped on its own shadow it stays there, anywhere else it
// glides home with the return sound.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_draggable.h"

namespace a_5_1_3::Logic {
class Activity_5_1_3;
}

namespace a_5_1_3::Interface {

class ColourCharacter;

// On the object of a ColourCharacter, with a UI panel and an audio source. Unlike the base, enabling
// it keeps its place: the deal gives it its home.
class DraggableCharacter : public engine::Cloneable<DraggableCharacter, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_3.Interface.DraggableCharacter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;
  static constexpr int kDraggedDepth = 30;
  static constexpr int kPlacedDepth = 20;

  // Scene values.
  engine::Handle<Logic::Activity_5_1_3> activity;
  std::shared_ptr<engine::AudioClip> dropClip;
  std::shared_ptr<engine::AudioClip> returnClip;

  engine::Event<DraggableCharacter&> OnDropped;

  engine::Vec3 DefaultPosition() const { return defaultPosition; }
  void SetDefaultPosition(engine::Vec3 position) { defaultPosition = position; }
  ColourCharacter* GetColourCharacter() const { return colourCharacter.Get(); }
  bool Coincidence() const { return coincidence; }

  void OnPress(bool pressed) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;

  // Home in 0.5 s (out-quadratic); then, with sound, the return clip, and the collider on again.
  void ReturnHome(bool value);
  void ChangeDepth();
  // A return still under way ends at once, collider on: a new deal gives the home, and the return's
  // last step must not carry the character back to its old one.
  void SettleHome();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override {}

 private:
  void FinishReturn(bool sound);
  void SetDepth(int depth);
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Vec3 defaultPosition;
  bool coincidence = false;
  engine::TweenRef returning;
  engine::Handle<engine::UIPanel> panel;
  engine::Handle<ColourCharacter> colourCharacter;
};

}  // namespace a_5_1_3::Interface
