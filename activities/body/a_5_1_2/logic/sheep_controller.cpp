/*
 * Makes the sheep change its picture now and then through one endless routine, started in Start,
 * that swaps the sprite name on uiSprite.
 */
#include "activities/body/a_5_1_2/logic/sheep_controller.h"

#include <string>

#include "engine/scene/object.h"

namespace a_5_1_2::Logic {

void SheepController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sprite_01);
  visitor(sprite_02);
  visitor(uiSprite);
}

void SheepController::Start() { StartCoroutine("SheepAimation", SheepAimation()); }

void SheepController::Show(const engine::Handle<engine::UISprite>& picture) {
  const engine::UISprite* named = picture.Get();
  engine::UISprite* shown = uiSprite.Get();
  if (named == nullptr || shown == nullptr) return;
  // Only the name is taken from the lending sprite, which itself stays unchanged.
  shown->SetSpriteName(std::string(named->spriteName()));
}

engine::Routine SheepController::SheepAimation() {
  // With the default delay of 5 s, the second picture first appears after 5 s and then every 5.5
  // s, the brief time included.
  co_await engine::WaitSeconds(delayTime);
  for (;;) {
    Show(sprite_02);
    co_await engine::WaitSeconds(kBriefTime);
    Show(sprite_01);
    co_await engine::WaitSeconds(delayTime);
  }
}

}  // namespace a_5_1_2::Logic
