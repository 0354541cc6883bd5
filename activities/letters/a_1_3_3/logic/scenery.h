#pragma once
// The moving scenery of the code words: the door that opens on a solved word, the sheep that walks
// through it and back, the curtain of the ending and the treasure scene's sheep.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/logic/activity.h"

namespace a_1_3_3::Logic {

class SheepController;

// Every `speed` and `fadeTime` is a duration in seconds; every tween takes the default ease.
class DoorController : public engine::Cloneable<DoorController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.DoorController";
  std::string_view TypeName() const override { return kTypeName; }

  float speed = 1;
  engine::Handle<engine::Object> doorFinalPosition;
  engine::Handle<engine::Object> doorInitPosition;
  engine::Handle<SheepController> sheepController;
  engine::Handle<engine::AudioSource> aSource;
  std::shared_ptr<engine::AudioClip> aClip;

  // From a turn of -360 degrees to 90 while it slides open; then the sheep walks through.
  void OpenDoor();
  void CloseDoor();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void PlayClip();
};

class SheepController : public engine::Cloneable<SheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.SheepController";
  std::string_view TypeName() const override { return kTypeName; }

  float speed = 1;
  engine::Handle<engine::Object> doorFinalPosition;
  engine::Handle<Common::Interface::UITextureAnimation> spriteAnimator;
  engine::Handle<engine::Object> screenOutPoint;

  engine::Event<SheepController&> OnAnimationEnd;

  void MovePlayerIntoDoor(std::function<void()> callback = nullptr);
  void MovePlayerToInit(std::function<void()> callback = nullptr);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  void Walk(engine::Vec3 to, std::function<void()> then);

  engine::Vec3 initPosition;
};

class SheepFinalController;

// The curtain: its local x scale is 0 while open and 1 while it covers the screen.
class FadeEffect : public engine::Cloneable<FadeEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.FadeEffect";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kOpenDelay = 0.2f;

  float fadeTime = 2;
  engine::Handle<SheepFinalController> sheepFinal;
  engine::Handle<engine::UIPanel> trasurePanel;

  // Closes over fadeTime; then the treasure scene shows, its sheep walks, and the curtain opens again.
  void FadeIn(std::function<void()> callback = nullptr);
  void FadeOut(std::function<void()> callback = nullptr);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Routine OpenAtStart();
};

class SheepFinalController : public engine::Cloneable<SheepFinalController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.SheepFinalController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kTextKey = "ui_animatedText";
  static constexpr float kTextTime = 1;

  float speed = 3;
  engine::Handle<engine::Object> treasurePosition;
  engine::Handle<Common::Interface::UITextureAnimation> spriteAnimator;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<Common::Logic::Activity> activity;

  // The walk to the chest; then the closing text and the way back to the menus.
  void MovePlayerToTreasure(std::function<void()> callback = nullptr);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_1_3_3::Logic
