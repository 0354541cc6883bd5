#pragma once
// One of the four birds: it sings its call while it hops, sits idle, and flies off and back. A tap
// asks the activity whether it was the right bird; the right one sings.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_texture_animation.h"

namespace a_3_3_2::Logic {

class Activity_3_3_2;
class BirdsController;

// On an object with an audio source (its call) and a 2D collider.
class Bird : public engine::Cloneable<Bird, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_2.Logic.Bird";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr int kSinging = 0;
  static constexpr int kIdle = 1;
  static constexpr int kFlying = 2;
  static constexpr float kJumpHeight = 20;
  static constexpr float kJumpTime = 0.1f;
  static constexpr int kJumpLoops = 6;
  static constexpr float kFlightTime = 2;
  static constexpr engine::Vec2 kFlight{400, 1000};

  // Scene values.
  int id = 0;
  engine::Handle<Activity_3_3_2> activity;
  engine::Handle<engine::Collider2D> birdCollider;
  engine::Handle<Common::Logic::SheepAnimationController> birdController;
  engine::Handle<BirdsController> birdsController;

  int Id() const { return id; }
  engine::Vec2 Origin() const { return {orig_x, orig_y}; }

  void Init();
  // The toolkit's click.
  void OnClick();
  void Sing();
  void Jump();
  void Idle();
  void Scape();
  void Return();
  void StopFlyanim();
  void EnableCollider(bool state);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void SingAnimationCompleted();

  float orig_x = 0;
  float orig_y = 0;
  bool clickSing = false;
  engine::Connection singConnection_;
};

}  // namespace a_3_3_2::Logic
