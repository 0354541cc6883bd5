/*
 * Steers the sheep from keyboard and joystick and passes its trigger contacts to the rules.
 * FixedUpdate turns input into horizontal and vertical and moves the body; Update derives the step
 * sound and the hint's dismissal. StartPointController shares this state: it clears canMove and
 * sets horizontal itself while it walks the sheep in.
 */
#include "activities/letters/a_1_2_2/logic/sheep_controller.h"

#include <algorithm>

#include "activities/letters/a_1_2_2/logic/game_logic.h"
#include "activities/letters/a_1_2_2/logic/item_letter.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace a_1_2_2::Logic {

// Hands over every handle the class holds, those set by the scene and those found in Start; a new
// handle member belongs here too.
void SheepController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(gameLogic);
  visitor(uiJoystick);
  visitor(activity);
  visitor(tutorialItem);
  visitor(sheepAudioSource);
  visitor(sheepAnimator);
  visitor(body);
}

// OnTriggerEnter2D is no virtual override, so it is registered here by name on top of the base
// class's messages. The table is built on the first call and shared by all instances.
const engine::MessageTable& SheepController::Messages() const {
  static const auto table = engine::MessageTable::For<SheepController>(
      Behaviour::Messages(), {{"OnTriggerEnter2D", &SheepController::OnTriggerEnter2D}});
  return table;
}

void SheepController::Start() {
  sheepAnimator = object().GetComponent<Interface::SheepAnimator>();
  sheepAudioSource = object().GetComponent<engine::AudioSource>();
  body = object().GetComponent<engine::Rigidbody2D>();
  auto* owner = activity.Get();
  if (owner == nullptr) return;
  // The activity may have loaded before this Start runs, and then the speed is read at once
  // instead of waiting for the event.
  if (owner->Loaded()) {
    ActivityOnLoadCompleted();
    return;
  }
  const engine::Handle<SheepController> self(this);
  loadedConnection = owner->OnLoadCompleted.Connect([self](Common::Logic::Activity&) {
    if (auto* sheep = self.Get()) sheep->ActivityOnLoadCompleted();
  });
}

void SheepController::ActivityOnLoadCompleted() {
  loadedConnection.Disconnect();
  if (auto* owner = activity.Get()) speed = owner->Var(kSpeedVar).AsFloat();
}

void SheepController::FixedUpdate() {
  // Returning here leaves horizontal and vertical as they were, so a value set from outside
  // survives while steering is off.
  if (!canMove) return;
  const engine::Input& input = engine::Input::Current();
  const auto* joystick = uiJoystick.Get();
  const float joyH = joystick != nullptr ? joystick->Horizontal() : 0;
  const float joyV = joystick != nullptr ? joystick->Vertical() : 0;
  // Keys and stick add up before the clamp: 1 and 0.5 give 1, 1 and -0.4 give 0.6. The axes are
  // clamped separately, so a diagonal covers more ground than a straight line.
  horizontal = std::clamp(input.GetAxis("Horizontal") + joyH, -1.f, 1.f);
  vertical = std::clamp(input.GetAxis("Vertical") + joyV, -1.f, 1.f);
  if (auto* animator = sheepAnimator.Get()) {
    // The animator's horizontal sign is the reverse of the movement's: steering right passes -1.
    animator->SetFloat("Horizontal", -horizontal);
    animator->SetFloat("Vertical", vertical);
  }
  if (auto* rigidbody = body.Get()) {
    const float step = engine::Time::fixedDeltaTime() * speed;
    rigidbody->MovePosition(rigidbody->position() + engine::Vec2{horizontal * step, vertical * step});
  }
}

void SheepController::Update() {
  isMoving = horizontal != 0 || vertical != 0;
  // Play and Stop are called only when the state changes, so the looping steps are not started
  // anew every frame.
  if (isMoving != wasMoving) {
    if (auto* source = sheepAudioSource.Get()) {
      if (isMoving) {
        source->Play();
      } else {
        source->Stop();
      }
    }
    wasMoving = isMoving;
  }
  if (!isFirst) return;
  // The first steering dismisses the hint, whether it comes from the keys or, on a screen without
  // keys, from the joystick.
  const engine::Input& input = engine::Input::Current();
  const auto* joystick = uiJoystick.Get();
  // The devices are read directly, because the walk-in sets horizontal without any steering and
  // would otherwise dismiss the hint.
  const bool keys = input.GetAxis("Horizontal") != 0 || input.GetAxis("Vertical") != 0;
  const bool stick = joystick != nullptr && (joystick->Horizontal() != 0 || joystick->Vertical() != 0);
  if (!keys && !stick) return;
  isFirst = false;
  if (auto* hint = tutorialItem.Get()) {
    hint->Execute();
    hint->Hide();
  }
}

void SheepController::OnTriggerEnter2D(engine::Collider2D* other) {
  auto* logic = gameLogic.Get();
  if (logic == nullptr) return;
  // The letter is looked up on the collider's own object, so ItemLetter and its trigger must share
  // one. Any other trigger, such as the finish, is reported as nullptr.
  logic->CheckLetter(other != nullptr ? other->object().GetComponent<ItemLetter>() : nullptr);
}

}  // namespace a_1_2_2::Logic
