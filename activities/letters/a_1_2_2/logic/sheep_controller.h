#pragma once
// The steered sheep: every physics step the keyboard's axes plus the joystick's, each clamped to
// [-1, 1], move its body by speed × step (the hedges stop it); its animator follows the steering, its
// steps sound while it moves, and what its collider meets goes to the rules as a letter, or none.

#include <string_view>

#include "activities/letters/a_1_2_2/interface/sheep_animator.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_virtual_joystick.h"
#include "framework/logic/activity.h"

namespace a_1_2_2::Logic {

class GameLogic;

class SheepController : public engine::Cloneable<SheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Logic.SheepController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kSpeedVar = "sheepSpeed";

  // Scene values.
  float speed = 300;  // UI units a second at full deflection; the Var replaces it
  engine::Handle<GameLogic> gameLogic;
  engine::Handle<Common::Interface::UIVirtualJoystick> uiJoystick;
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  Interface::SheepAnimator* SheepAnimator() const { return sheepAnimator.Get(); }
  float Horizontal() const { return horizontal; }
  void SetHorizontal(float value) { horizontal = value; }
  float Vertical() const { return vertical; }
  bool CanMove() const { return canMove; }
  void SetCanMove(bool value) { canMove = value; }
  bool IsMoving() const { return isMoving; }
  float Speed() const { return speed; }

  void OnTriggerEnter2D(engine::Collider2D* other);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ActivityOnLoadCompleted();

  engine::Handle<engine::AudioSource> sheepAudioSource;
  engine::Handle<Interface::SheepAnimator> sheepAnimator;
  engine::Handle<engine::Rigidbody2D> body;
  engine::Connection loadedConnection;
  bool isMoving = false;
  bool wasMoving = false;
  bool isFirst = true;
  float horizontal = 0;
  float vertical = 0;
  bool canMove = true;
};

}  // namespace a_1_2_2::Logic
