#pragma once
// The two doors in front of the robots and the red button that opens them. The button wakes when
// the activity says so; its click slides the doors apart and, once open, the faces and robots come
// alive.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_6_1_1::Logic {
class Activity_6_1_1;
}

namespace a_6_1_1::Interface {

// On an object with an audio source. The red button is an object with a sprite child and a 2D
// collider; its clicks come here.
class Door : public engine::Cloneable<Door, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_1.Interface.Door";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kDisabledAlpha = 0.5f;
  static constexpr float kSheepDelay = 0.9f;
  static constexpr int kOpenAnimation = 2;

  // Scene values.
  engine::Handle<Logic::Activity_6_1_1> activity;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::UISprite> leftDoor;
  engine::Handle<engine::UISprite> rightDoor;
  float leftLimit = 0;
  float rightLimit = 0;
  engine::Handle<engine::Object> redButton;
  std::shared_ptr<engine::AudioClip> buttonClip;
  std::shared_ptr<engine::AudioClip> doorClip;
  engine::Handle<Common::Logic::SheepAnimationController> animController;

  float AnimTime() const { return animTime; }
  bool RedButtonActive() const;
  bool Opening() const { return opening; }

  // Sprite alpha 1 and the collider on, or 0.5 and off; the first activation shows the hint.
  void ActiveRedButton(bool active);
  void OnRedButton();
  void CloseDoors();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Routine OpenDoors();
  void PlayDoorSource(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Vec3 leftClosed;
  engine::Vec3 rightClosed;
  engine::Vec3 leftOpen;
  engine::Vec3 rightOpen;
  float animTime = 1;
  engine::Handle<engine::UISprite> buttonSprite;
  bool tutorialShown = false;
  bool opening = false;
};

}  // namespace a_6_1_1::Interface
