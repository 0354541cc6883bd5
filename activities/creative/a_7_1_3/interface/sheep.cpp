/*
 * Turns a sheep's number and mood into a head sprite and a clip name and applies both; a missing
 * head or animation skips just its own half.
 */
#include "activities/creative/a_7_1_3/interface/sheep.h"

#include "engine/animation/animation.h"
#include "engine/scene/object.h"

namespace a_7_1_3::Interface {

void Sheep::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(head); }

std::string Sheep::HeadSprite(int number, bool happy) {
  const int first = number == 1 ? 1 : number == 2 ? 3 : 5;
  return "animation/Quelvina_head_0" + std::to_string(happy ? first : first + 1);
}

std::string Sheep::AnimationName(int number, bool happy) {
  // Sheep 2 and 3 share clips but not heads: sheep 3 unhappy plays "unhappy2" with head "_06".
  return std::string(happy ? "happy" : "unhappy") + (number == 1 ? "1" : "2");
}

void Sheep::Play(bool happy) {
  if (auto* sprite = head.Get()) {
    sprite->SetSpriteName(HeadSprite(number, happy));
    sprite->MakePixelPerfect();
  }
  if (auto* animation = object().GetComponent<engine::Animation>())
    animation->Play(AnimationName(number, happy));
}

}  // namespace a_7_1_3::Interface
