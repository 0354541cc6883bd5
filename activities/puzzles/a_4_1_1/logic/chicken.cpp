/*
 * Plays a hen's reactions to a drop. ScaleAndColor starts a chain in which the end of each step
 * starts the next: the swelling, the coloured body, the head animation, the mouth animation and
 * last the still coloured head. RotateChicken is a separate shake that changes no picture.
 */
#include "activities/puzzles/a_4_1_1/logic/chicken.h"

#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace a_4_1_1::Logic {

void Chicken::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDroppable<Egg>::VisitReferences(visitor);
  visitor(sprite);
  visitor(head);
  visitor(headAnimation);
  visitor(chickenArrow);
  visitor(chickenCollider);
}

void Chicken::Awake() {
  chickenCollider = object().GetComponent<engine::BoxCollider2D>();
  // The head's first picture name is kept because the animations change it, and the last step of
  // the chain builds the coloured name from it.
  if (const engine::UISprite* shown = head.Get()) initSpriteName = shown->spriteName();
  if (UICustomSpriteAnimation* animation = headAnimation.Get()) animation->Pause();
}

void Chicken::Init(int chickenId) {
  id = chickenId;
  // Number 7 shows "Chickens/7". The size is then fitted to the new picture, as pictures may
  // differ in size.
  if (engine::UISprite* body = sprite.Get()) {
    body->SetSpriteName("Chickens/" + std::to_string(chickenId));
    body->MakePixelPerfect();
  }
  occupied = true;
}

void Chicken::ScaleAndColor() {
  const engine::Handle<Chicken> self(this);
  // Yoyo plays every second loop backwards, so an even kSwellLoops brings the hen back to its
  // starting scale.
  engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{kSwellScale, kSwellScale, 1},
                    kSwellTime)
      .Ease(engine::Ease::OutQuad)
      .Loops(kSwellLoops, engine::LoopType::Yoyo)
      .OnComplete([self] {
        if (Chicken* chicken = self.Get()) chicken->ShowColorChicken();
      });
}

void Chicken::ShowColorChicken() {
  if (engine::UISprite* body = sprite.Get()) {
    // The coloured picture has the same name with a "c" after it: "Chickens/7c" for number 7.
    body->SetSpriteName("Chickens/" + std::to_string(id) + "c");
    body->MakePixelPerfect();
  }
  ChickenAnimation();
}

void Chicken::ChickenAnimation() {
  UICustomSpriteAnimation* animation = headAnimation.Get();
  if (animation == nullptr) return;
  const engine::Handle<Chicken> self(this);
  // Connected before Play, so the end of the animation can't be missed.
  headCompleted_ = animation->OnCompleted.Connect([self](UICustomSpriteAnimation& sender) {
    if (Chicken* chicken = self.Get()) chicken->headAnimation_OnCompleted(sender);
  });
  animation->SetNamePrefix(headAnimPrefix);
  animation->Stop();
  animation->Play(false);
}

void Chicken::headAnimation_OnCompleted(UICustomSpriteAnimation& sender) {
  // One animation object plays both head and mouth. Left connected, this handler would also answer
  // the end of the mouth pass and start it again.
  headCompleted_.Disconnect();
  const engine::Handle<Chicken> self(this);
  headCompleted_ = sender.OnCompleted.Connect([self](UICustomSpriteAnimation& animation) {
    if (Chicken* chicken = self.Get()) chicken->headAnimation2_OnCompleted(animation);
  });
  sender.SetNamePrefix(mouthAnimPrefix);
  sender.Stop();
  sender.Play(false);
}

void Chicken::headAnimation2_OnCompleted(UICustomSpriteAnimation& /*sender*/) {
  headCompleted_.Disconnect();
  if (engine::UISprite* shown = head.Get()) {
    // A head that began as "head" would end as "head_c".
    shown->SetSpriteName(initSpriteName + "_c");
    shown->MakePixelPerfect();
  }
}

void Chicken::RotateChicken() {
  engine::Tween::To(transform(), engine::Prop::LocalRotation, engine::Vec3{0, 0, kShakeAngle}, kShakeTime)
      .Ease(engine::Ease::OutQuad)
      .Loops(kShakeLoops, engine::LoopType::Yoyo);
}

}  // namespace a_4_1_1::Logic
