/*
 * Each sheep switches on one frame animation, keeps it in activeSpriteAnimator and starts a timed
 * routine that ends the dance; the row's controller holds the list of sheep and passes each call
 * on to them. The logic's dancing flag links the two: it is set before the sheep start, and a stop
 * routine that finds it cleared leaves its sheep as it is.
 */
#include "activities/body/a_5_2_1/logic/sheeps_controller.h"

#include "activities/body/a_5_2_1/logic/game_logic.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"

namespace a_5_2_1::Logic {

void SheepController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(gLogic);
  visitor(normalAnimations);
  visitor(happyAnimation);
  visitor(activeSpriteAnimator);
  visitor(sprite);
}

void SheepController::Start() { sprite = object().GetComponent<engine::UISprite>(); }

void SheepController::AnimateSheep(bool happy) {
  Interface::SpriteFrames* animation = nullptr;
  float duration = kNormalTime;
  if (happy) {
    if (auto* active = activeSpriteAnimator.Get()) active->SetEnabled(false);
    if (auto* logic = gLogic.Get()) logic->SetDancing(true);
    animation = happyAnimation.Get();
    duration = kHappyTime;
  } else if (!normalAnimations.empty()) {
    // The pick is used directly as an index, so the upper bound has to be exclusive: three
    // animations give 0, 1 or 2.
    const int pick = engine::random::Range(0, static_cast<int>(normalAnimations.size()));
    animation = normalAnimations[static_cast<std::size_t>(pick)].Get();
  }
  // May be null when there is nothing to play; the stop routine below is started all the same.
  activeSpriteAnimator = animation;
  if (animation != nullptr) animation->SetEnabled(true);
  // The stop of a dance cut short must not end the new one early.
  StopCoroutine("StopSheep");
  StartCoroutine("StopSheep", StopSheep(duration));
}

engine::Routine SheepController::StopSheep(float delay) {
  co_await engine::WaitSeconds(delay);
  const auto* logic = gLogic.Get();
  if (logic == nullptr || !logic->Dancing()) co_return;
  // After the last pair the dance goes on until the activity is left.
  if (!logic->IsFinished()) {
    if (auto* active = activeSpriteAnimator.Get()) active->SetEnabled(false);
  }
  if (auto* still = sprite.Get()) still->SetSpriteName(kStillSprite);
}

// Ends the dance at once, without asking the dancing flag. A StopSheep still waiting is not
// cancelled; it checks the flag itself when it wakes.
void SheepController::StopAnims() {
  if (auto* active = activeSpriteAnimator.Get()) active->SetEnabled(false);
  if (auto* still = sprite.Get()) still->SetSpriteName(kStillSprite);
}

void SheepsController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(gLogic);
  visitor(sheepControllerList);
}

void SheepsController::Start() {
  sheepControllerList.clear();
  // The sheep dance in the order this search returns them.
  for (auto* sheep : object().GetComponentsInChildren<SheepController>(true))
    sheepControllerList.emplace_back(sheep);
}

engine::Routine SheepsController::AnimateSheeps(bool happy) {
  // Set before the first sheep starts, because StopSheep gives up when the flag is not set.
  if (auto* logic = gLogic.Get()) logic->SetDancing(true);
  for (const auto& handle : sheepControllerList) {
    if (auto* sheep = handle.Get()) sheep->AnimateSheep(happy);
    co_await engine::WaitSeconds(0);
  }
}

void SheepsController::StopAnimations() {
  for (const auto& handle : sheepControllerList) {
    if (auto* sheep = handle.Get()) sheep->StopAnims();
  }
}

}  // namespace a_5_2_1::Logic
