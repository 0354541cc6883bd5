/*
 * Collects the texture animations on its own object when it wakes, then directs each numbered
 * command to the first one whose id matches. Commands look the id up through a path that warns
 * when it is missing, while queries use a silent one.
 */
#include "framework/interface/sheep_animation_controller.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace Common::Logic {

using Common::Interface::UITextureAnimation;

void SheepAnimationController::Awake() {
  // Emptying the list first keeps a repeated call from entering an animation twice.
  animations.clear();
  for (auto* animation : object().GetComponents<UITextureAnimation>()) animations.emplace_back(animation);
}

UITextureAnimation* SheepAnimationController::Get(int id) const {
  for (const auto& handle : animations) {
    if (auto* animation = handle.Get(); animation != nullptr && animation->Id() == id) return animation;
  }
  return nullptr;
}

UITextureAnimation* SheepAnimationController::Find(int id) const {
  auto* animation = Get(id);
  if (animation == nullptr) {
    engine::log::Warning("SheepAnimationController on '" + object().Path() + "' has no animation " +
                         std::to_string(id));
  }
  return animation;
}

bool SheepAnimationController::IsPlaying(int id) const {
  // The silent lookup lets this be polled with an unknown id, which simply counts as not playing.
  const auto* animation = Get(id);
  return animation != nullptr && animation->IsPlaying();
}

void SheepAnimationController::Play(int id, bool reset, bool applyTexture) {
  if (auto* animation = Find(id)) animation->Play(reset, applyTexture);
}

void SheepAnimationController::Pause(int id) {
  if (auto* animation = Find(id)) animation->Pause();
}

void SheepAnimationController::Stop(int id, bool applyTexture) {
  if (auto* animation = Find(id)) animation->Stop(applyTexture);
}

// Goes by list rather than by id, so it also reaches animations sharing an id. Stopping a single
// one takes both arguments: Stop(1) converts 1 to true and stops them all.
void SheepAnimationController::Stop(bool applyTexture) {
  for (const auto& handle : animations) {
    if (auto* animation = handle.Get()) animation->Stop(applyTexture);
  }
}

}  // namespace Common::Logic
