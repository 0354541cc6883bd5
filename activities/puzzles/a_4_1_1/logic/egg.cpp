/*
 * Carries one egg from the press that takes it to its return to the creator. Dropped on a hen, it
 * hides and waits out its drop sound in a coroutine, then compares numbers and reports the result
 * to the activity. Dropped elsewhere, it slides back to local zero while the activity's colliders
 * are off. Both ways end in GoHome. Awake must have run before Init, which works on the sprite,
 * collider and depth found there.
 */
#include "activities/puzzles/a_4_1_1/logic/egg.h"

#include <string>

#include "activities/puzzles/a_4_1_1/logic/activity_4_1_1.h"
#include "activities/puzzles/a_4_1_1/logic/chicken.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_4_1_1::Logic {

void Egg::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(collider2d);
  visitor(sprite);
  visitor(activity);
  visitor(initParent);
}

void Egg::Awake() {
  sprite = object().GetComponent<engine::UISprite>();
  collider2d = object().GetComponent<engine::BoxCollider2D>();
  // The resting depth is kept so that Init can undo the lift of an earlier drag.
  if (const engine::UISprite* own = sprite.Get()) depth = own->depth();
  activity = object().world().FindObjectOfType<Activity_4_1_1>();
}

void Egg::Init(int eggId) {
  SetId(eggId);
  engine::UISprite* own = sprite.Get();
  if (own != nullptr) {
    own->SetSpriteName("Eggs/" + std::to_string(eggId));
    own->MakePixelPerfect();
    own->SetDepth(depth);
    own->SetEnabled(true);
  }
  initParent = object().parent();
  // Sized after MakePixelPerfect, so width and height are those of the new picture.
  if (engine::BoxCollider2D* collider = collider2d.Get(); collider != nullptr && own != nullptr) {
    collider->size = {static_cast<float>(own->width()), static_cast<float>(own->height())};
    collider->SetEnabled(true);
  }
}

void Egg::OnPress(bool pressed) {
  UIDraggable::OnPress(pressed);
  // Set from the stored depth on press and release alike, so lifts never add up: an egg resting at
  // 5 goes to 15 and stays there until Init.
  if (engine::UISprite* own = sprite.Get()) own->SetDepth(depth + kLift);
  if (!pressed) return;
  if (Activity_4_1_1* game = activity.Get(); game != nullptr && game->FirstTime())
    game->ShowChickenArrow(Id());
}

void Egg::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  // A target that is not a hen counts as a miss.
  auto* chicken = dynamic_cast<Chicken*>(&droppable);
  if (chicken == nullptr) {
    OnItemDropMissed();
    return;
  }
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  StartCoroutine("DelayReturn", DelayReturn(engine::Handle<Chicken>(chicken)));
}

engine::Routine Egg::DelayReturn(engine::Handle<Chicken> chicken) {
  if (engine::UISprite* own = sprite.Get()) own->SetEnabled(false);
  if (engine::BoxCollider2D* collider = collider2d.Get()) collider->SetEnabled(false);
  const auto* source = object().GetComponent<engine::AudioSource>();
  // Without a source or a clip the wait is 0 seconds; the hen is still checked afterwards.
  co_await engine::WaitSeconds(source != nullptr && source->clip() != nullptr ? source->clip()->Length() : 0);
  if (engine::UISprite* own = sprite.Get()) own->SetEnabled(true);
  if (engine::BoxCollider2D* collider = collider2d.Get()) collider->SetEnabled(true);
  // The handle is resolved only now, because the hen may have gone during the wait; the egg goes
  // home either way.
  if (Chicken* hen = chicken.Get()) CheckChicken(*hen);
  GoHome();
}

bool Egg::CheckChicken(Chicken& chicken) {
  Activity_4_1_1* game = activity.Get();
  if (game != nullptr) game->HideAllChickenArrows();
  // A hen already found counts as wrong even for its own number: a second egg 3 on hen 3 reports a
  // failure and shakes it.
  if (chicken.Id() != Id() || chicken.Found()) {
    if (game != nullptr) game->Find(false, true);
    chicken.RotateChicken();
    return false;
  }
  chicken.SetFound(true);
  if (game != nullptr) game->Find(true, true);
  chicken.ScaleAndColor();
  return true;
}

void Egg::OnItemDropMissed() {
  Activity_4_1_1* game = activity.Get();
  if (game != nullptr) game->AllColliders(false);
  // Back to the middle of its nest.
  const engine::Handle<Egg> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, engine::Vec3{0, 0, 0}, kReturnTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        Egg* egg = self.Get();
        if (egg == nullptr) return;
        if (Activity_4_1_1* owner = egg->activity.Get()) owner->AllColliders(true);
        egg->GoHome();
      });
}

void Egg::GoHome() {
  // A tween left running would go on moving the transform after the creator has it back.
  engine::Tween::KillAll(transform());
  if (Common::Interface::UIDraggableCreator* owner = Creator()) owner->Return(transform());
}

}  // namespace a_4_1_1::Logic
