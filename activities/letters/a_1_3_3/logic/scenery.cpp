/*
 * Moves the door, the two sheep and the curtain with tweens, where the end of one movement starts
 * the next. OpenDoor ends by sending the sheep in, and the sheep then raises OnAnimationEnd;
 * FadeIn ends by starting the treasure sheep, whose arrival shows the closing text and calls the
 * activity's Return. The completion callbacks hold handles and test them, so a component destroyed
 * during its tween is skipped.
 */
#include "activities/letters/a_1_3_3/logic/scenery.h"

#include <utility>

#include "engine/tween/tween.h"

namespace a_1_3_3::Logic {

void DoorController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(doorFinalPosition);
  visitor(doorInitPosition);
  visitor(sheepController);
  visitor(aSource);
}

void DoorController::PlayClip() {
  if (auto* source = aSource.Get(); source != nullptr && aClip != nullptr) source->PlayOneShot(aClip);
}

void DoorController::OpenDoor() {
  // -360 looks the same as 0 but gives the turn to 90 degrees a run of 450, more than a full
  // circle. It also makes each opening start alike, whatever angle the door had.
  transform().SetLocalEulerAngles({0, 0, -360});
  PlayClip();
  const engine::Object* open = doorFinalPosition.Get();
  const engine::Vec3 to = open != nullptr ? open->transform().localPosition() : transform().localPosition();
  const engine::Handle<DoorController> self(this);
  engine::Tween::To(
      transform(), {{engine::Prop::LocalPosition, to}, {engine::Prop::LocalRotation, engine::Vec3{0, 0, 90}}},
      speed)
      .OnComplete([self] {
        auto* door = self.Get();
        if (auto* sheep = door != nullptr ? door->sheepController.Get() : nullptr)
          sheep->MovePlayerIntoDoor();
      });
}

void DoorController::CloseDoor() {
  PlayClip();
  const engine::Object* closed = doorInitPosition.Get();
  const engine::Vec3 to =
      closed != nullptr ? closed->transform().localPosition() : transform().localPosition();
  engine::Tween::To(transform(),
                    {{engine::Prop::LocalPosition, to}, {engine::Prop::LocalRotation, engine::Vec3{0, 0, 0}}},
                    speed);
}

void SheepController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(doorFinalPosition);
  visitor(spriteAnimator);
  visitor(screenOutPoint);
}

// The place the scene gave the sheep is where MovePlayerToInit brings it back, so that call needs
// Start to have run.
void SheepController::Start() { initPosition = transform().position(); }

void SheepController::Walk(engine::Vec3 to, std::function<void()> then) {
  if (auto* animation = spriteAnimator.Get()) {
    animation->SetEnabled(true);
    animation->Play(true, true);
  }
  const engine::Handle<SheepController> self(this);
  engine::Tween::To(transform(), engine::Prop::Position, to, speed)
      .OnComplete([self, then = std::move(then)] {
        if (auto* sheep = self.Get()) {
          if (auto* animation = sheep->spriteAnimator.Get()) animation->Pause();
        }
        // Outside the test above on purpose of order: the waiting step runs after the pause, and
        // also when the sheep itself is gone.
        if (then) then();
      });
}

void SheepController::MovePlayerIntoDoor(std::function<void()> callback) {
  const engine::Object* target = doorFinalPosition.Get();
  const engine::Handle<SheepController> self(this);
  Walk(target != nullptr ? target->transform().position() : transform().position(),
       [self, callback = std::move(callback)] {
         // The callback comes before the event, so its work is done when the listeners of
         // OnAnimationEnd are told.
         if (callback) callback();
         if (auto* sheep = self.Get()) sheep->OnAnimationEnd.Raise(*sheep);
       });
}

void SheepController::MovePlayerToInit(std::function<void()> callback) {
  // The jump comes before Walk so that the tween starts from the outside point; with no such point
  // the sheep walks back from where it stands.
  if (const engine::Object* out = screenOutPoint.Get()) transform().SetPosition(out->transform().position());
  Walk(initPosition, std::move(callback));
}

void FadeEffect::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepFinal);
  visitor(trasurePanel);
}

void FadeEffect::Start() { StartCoroutine(OpenAtStart()); }

engine::Routine FadeEffect::OpenAtStart() {
  co_await engine::NextFrame();
  // Only x is folded to 0. The y and z scales keep the scene's values, so FadeIn needs to bring
  // back nothing but x.
  engine::Vec3 scale = transform().localScale();
  scale.x = 0;
  transform().SetLocalScale(scale);
  if (auto* panel = trasurePanel.Get()) panel->SetAlpha(0);
}

void FadeEffect::FadeIn(std::function<void()> callback) {
  const engine::Handle<FadeEffect> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalScaleX, 1.f, fadeTime)
      .OnComplete([self, callback = std::move(callback)] {
        // The swap happens while x is 1 and the curtain hides it: the sheep sets off and the panel
        // becomes visible before FadeOut starts to open. The caller's callback therefore marks the
        // closed curtain, not the reopened one.
        if (auto* curtain = self.Get()) {
          if (auto* sheep = curtain->sheepFinal.Get()) sheep->MovePlayerToTreasure();
          if (auto* panel = curtain->trasurePanel.Get()) panel->SetAlpha(1);
          curtain->FadeOut();
        }
        if (callback) callback();
      });
}

void FadeEffect::FadeOut(std::function<void()> callback) {
  engine::TweenRef tween = engine::Tween::To(transform(), engine::Prop::LocalScaleX, 0.f, fadeTime);
  tween.Delay(kOpenDelay);
  if (callback) tween.OnComplete(std::move(callback));
}

void SheepFinalController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(treasurePosition);
  visitor(spriteAnimator);
  visitor(animatedText);
  visitor(activity);
}

void SheepFinalController::MovePlayerToTreasure(std::function<void()> callback) {
  // The text is set before the walk and shown after it. When the activity has no text for the key,
  // the label keeps what it had.
  if (auto* text = animatedText.Get()) {
    if (const auto* owner = activity.Get()) {
      if (const auto words = owner->Text(kTextKey)) text->SetText(*words);
    }
  }
  if (auto* animation = spriteAnimator.Get()) {
    animation->SetEnabled(true);
    animation->Play(true, true);
  }
  const engine::Object* chest = treasurePosition.Get();
  const engine::Handle<SheepFinalController> self(this);
  engine::Tween::To(transform(), engine::Prop::Position,
                    chest != nullptr ? chest->transform().position() : transform().position(), speed)
      .OnComplete([self, callback = std::move(callback)] {
        if (auto* sheep = self.Get()) {
          if (auto* animation = sheep->spriteAnimator.Get()) animation->Pause();
          if (auto* text = sheep->animatedText.Get()) text->Show(kTextTime);
          if (auto* owner = sheep->activity.Get()) owner->Return();
        }
        if (callback) callback();
      });
}

}  // namespace a_1_3_3::Logic
