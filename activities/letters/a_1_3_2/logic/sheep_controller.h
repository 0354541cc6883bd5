#pragma once
// The steered sheep of the spelling walk: every frame the joystick's axes plus the keys' (not clamped)
// move it by its transform within the walking area, facing the way it goes; its trigger meets the
// floor letters, whatever moves it. It runs or stands with its footsteps, and bleats at a wrong letter
// while it is out of the flock.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_virtual_joystick.h"
#include "framework/logic/activity.h"

namespace a_1_3_2::Logic {

class GameLogic;

class SheepController : public engine::Cloneable<SheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.SheepController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kSpeedVar = "sheep_speed";
  static constexpr int kRunAnimation = 1;
  static constexpr int kStandAnimation = 2;

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<Common::Interface::UIVirtualJoystick> screenJoystick;
  engine::Handle<engine::AudioSource> bleatAudioSource;
  engine::Handle<engine::AudioSource> stepAudioSource;
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<engine::Object> limitTopLeft;
  engine::Handle<engine::Object> limitBottomRight;
  float speed = 400;  // UI units a second; the Var replaces it

  bool CanMove() const { return canMove; }
  void SetCanMove(bool value) { canMove = value; }
  bool SheepDoSound() const { return sheepDoSound; }
  void SetSheepDoSound(bool value) { sheepDoSound = value; }
  bool IsMoving() const { return isMoving; }
  float Speed() const { return speed; }

  void Run();
  void Stop();
  void PlaySheepBleat();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ActivityOnLoadCompleted();
  void CheckSheepLimits();

  engine::Handle<Common::Logic::SheepAnimationController> anim;
  engine::Connection loadedConnection;
  float sheepWidth = 0;
  float sheepHeight = 0;
  bool canMove = true;
  bool isMoving = false;
  bool wasMoving = false;
  bool sheepDoSound = false;
  bool first = true;
};

// On the sheep, beside its trigger: a floor letter it meets goes to the rules.
class SheepCollisionController : public engine::Cloneable<SheepCollisionController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.SheepCollisionController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<GameLogic> gameLogic;

  void OnTriggerEnter2D(engine::Collider2D* other);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(gameLogic); }
};

}  // namespace a_1_3_2::Logic
