#pragma once
// One of the three sheep of good or bad: its head turns happy or unhappy and it hops or droops.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_7_1_3::Interface {

// On an object with an engine::Animation that holds the clips "happy1", "happy2", "unhappy1" and
// "unhappy2"; `head` is a sprite below it.
class Sheep : public engine::Cloneable<Sheep, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_3.Interface.Sheep";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  int number = 1;  // 1, 2 or 3: each has its own heads
  engine::Handle<engine::UISprite> head;

  // Head sprites "animation/Quelvina_head_01" (happy) and "_02" (unhappy) for sheep 1, "_03" and "_04"
  // for sheep 2, "_05" and "_06" for any other.
  static std::string HeadSprite(int number, bool happy);
  // "happy1" for sheep 1, "happy2" for the others; "unhappy1", "unhappy2" likewise.
  static std::string AnimationName(int number, bool happy);

  void PlayHappy() { Play(true); }
  void PlayUnhappy() { Play(false); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void Play(bool happy);
};

}  // namespace a_7_1_3::Interface
