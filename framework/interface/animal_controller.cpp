/*
 * Walks an animal across the screen, turns it round past a border and holds it until the line's
 * last animal signals. Update does the walking and calls ChangeDirection, which clears the move
 * flag; the event from the last animal, connected in Start, sets it again.
 */
#include "framework/interface/animal_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_camera.h"
#include "framework/interface/sheep_animation_controller.h"

namespace Common::Interface {

void AnimalController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(lastAnimal);
  visitor(myTexture);
}

void AnimalController::Awake() {
  originalPosition = transform().position();
  originalLocalPosition = transform().localPosition();
  move = true;
  factor = 1;
}

void AnimalController::Start() {
  if (auto* animations = object().GetComponent<Common::Logic::SheepAnimationController>()) {
    animations->Play(0, true, true);
  }
  if (AnimalController* last = lastAnimal.Get()) {
    // The callback holds a handle, not a bare pointer, so an event raised after this animal has
    // gone does nothing.
    lastTurned_ =
        last->OnTheLeft.Connect([self = engine::Handle<AnimalController>(this)](AnimalController& sender) {
          if (AnimalController* animal = self.Get()) animal->LastAnimal_OnTheLeft(sender);
        });
  }
}

void AnimalController::LastAnimal_OnTheLeft(AnimalController& /*sender*/) { move = true; }

void AnimalController::Update() {
  if (const engine::UICamera* camera = engine::UICamera::current();
      camera != nullptr && camera->cachedCamera() != nullptr) {
    // Measured before the step below, so the border test sees the position the frame began with.
    currenPosition = camera->WorldToViewportPoint(transform().position());
    if (move) {
      // The step is along the object's own x axis, so the half turn about y reverses the walk
      // without changing the sign of velocity.
      transform().Translate({velocity * engine::Time::deltaTime(), 0, 0}, engine::Space::Self);
      // Testing the walking way as well keeps an animal that is beyond one border, but already
      // heading back, from turning again.
      if (factor == 1 && currenPosition.x > rightBorder) {
        ChangeDirection(180);
      } else if (factor != 1 && currenPosition.x < leftBorder) {
        ChangeDirection(0);
      }
    }
  }
  if (lastAnimal.IsNone() && !move) {
    OnTheLeft.Raise(*this);
    move = true;
  }
}

void AnimalController::ChangeDirection(int degrees) {
  factor = -factor;
  engine::Vec3 at = transform().position();
  // With a starting x of -6, the first turn gives factor -1 and x 6, and the next gives factor 1
  // and x -6.
  at.x = originalPosition.x * static_cast<float>(factor);
  transform().SetPosition(at);
  move = false;
  engine::Vec3 angles = transform().localEulerAngles();
  angles.y = static_cast<float>(degrees);
  transform().SetLocalEulerAngles(angles);
}

void AnimalController::DoReset() { StartCoroutine("DoReset", ResetLocalY()); }

engine::Routine AnimalController::ResetLocalY() {
  co_await engine::NextFrame();
  engine::Vec3 at = transform().localPosition();
  at.y = originalLocalPosition.y;
  transform().SetLocalPosition(at);
}

}  // namespace Common::Interface
