#pragma once
// A picture bubble: it drifts like the decorative ones, shows one picture of the group on screen and,
// tapped, tells the activity whether it is the one whose word was said.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_1_1::Logic {
class Activity_1_1_1;
}

namespace a_1_1_1::Interface {

// Its object carries the collider and an audio source for its answer sounds.
class Bubble : public engine::Cloneable<Bubble, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_1.Interface.Bubble";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kColourTime = 1;
  static constexpr float kWrongColourHold = 2;
  static constexpr float kWrongWait = 2;
  static constexpr float kRightWait = 5;

  // Scene values.
  engine::Handle<engine::UISprite> sprite;
  engine::Handle<engine::UISprite> backBubble;
  engine::Handle<engine::Collider2D> collider2d;
  engine::Color colorOk{0.45f, 0.85f, 0.45f, 1};
  engine::Color colorWrong{0.95f, 0.40f, 0.40f, 1};
  engine::Color colorNeutral{0.80f, 0.92f, 1.f, 1};
  float movementThreshold = 20;
  float rotationThreshold = 8;
  std::shared_ptr<engine::AudioClip> ok;
  std::shared_ptr<engine::AudioClip> wrong;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Handle<Logic::Activity_1_1_1> activity;

  const std::string& Id() const { return id; }
  // The id, and the object's name after it ("Bubble_11"), for a script to find it by its picture.
  void SetId(std::string value);
  std::string Sprite() const;
  void SetSprite(std::string_view name);
  engine::Collider2D* Collider2d() const { return collider2d.Get(); }
  bool ColliderEnabled() const;

  // Every tween killed, the neutral colour, the present pose as the rest pose, and the drift.
  void Init();
  void AnimateBubbleRotation();
  void AnimateBubblePosition();
  // The right and the wrong colours fade in over 1 s (the wrong one back 2 s later); any other colour
  // is set at once.
  void ColorChange(engine::Color colour);
  // Its hint shows when it is the bubble of the word asked.
  void SetTutorialItem();
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine RedBubbleTime();
  engine::Routine DisableColliders(float seconds, bool right);

  std::string id;
  engine::Vec3 initPosition;
  float initRotation = 0;
};

}  // namespace a_1_1_1::Interface
