/*
 * Drives the animators of the two sheep. Play starts Rundela's path and remembers the hash of its
 * state; Update then polls the animator until that state has run through, stops the steps and
 * raises OnAnimationCompleted. SetIdle switches the path animator off until the next Play.
 */
#include "activities/feelings/a_6_2_2/logic/sheep_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace a_6_2_2::Logic {

void SheepController::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(animator); }

void SheepController::Awake() { animator = object().GetComponent<engine::Animator>(); }

void RundelaController::VisitReferences(engine::ReferenceVisitor& visitor) {
  SheepController::VisitReferences(visitor);
  visitor(walkAnimator);
}

std::string RundelaController::TriggerName(int levelNumber) {
  return "Level_" + std::string(levelNumber <= 9 ? "0" : "") + std::to_string(levelNumber);
}

void RundelaController::Play(int levelNumber) {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  currentLevelId = TriggerName(levelNumber);
  // Trigger and state share the name, so level 1 fires "Level_01" and waits for "Base
  // Layer.Level_01".
  currentHash = engine::Animator::StringToHash("Base Layer." + currentLevelId);
  if (auto* own = animator.Get()) {
    own->SetEnabled(true);
    own->SetTrigger(currentLevelId);
  }
  if (auto* legs = walkAnimator.Get()) legs->SetBool("Walk", true);
}

void RundelaController::Update() {
  if (currentHash == -1) return;
  const auto* own = animator.Get();
  if (own == nullptr) return;
  const engine::AnimatorStateInfo info = own->GetCurrentAnimatorStateInfo(0);
  // Just after the trigger another state may still be current, so the hash is compared too; a
  // normalizedTime of 1 is one full pass.
  if (info.fullPathHash != currentHash || info.normalizedTime < 1) return;
  Stop();
  // Cleared before the event, so a listener that calls Play keeps its new hash.
  currentHash = -1;
  OnAnimationCompleted.Raise(*this);
}

void RundelaController::Stop() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Stop();
  if (auto* legs = walkAnimator.Get()) legs->SetBool("Walk", false);
}

void RundelaController::SetIdle() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Stop();
  if (auto* own = animator.Get()) own->SetEnabled(false);
  Stop();
}

void DruselaController::SetFree() {
  if (auto* own = animator.Get()) own->SetBool("Free", true);
}

}  // namespace a_6_2_2::Logic
