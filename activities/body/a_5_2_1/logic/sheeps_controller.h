#pragma once
// The row of dancing sheep of memory pairs: after each pair found every sheep dances for a moment,
// one frame after the other; after the last pair they dance until the activity is left.

#include <string_view>
#include <vector>

#include "activities/body/a_5_2_1/interface/sprite_frames.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"

namespace a_5_2_1::Logic {

class GameLogic;

// One sheep: a sprite and its frame animations, all disabled but the one dancing.
class SheepController : public engine::Cloneable<SheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_1.Logic.SheepController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kStillSprite = "animation/Rundela_dancing_00_01";
  static constexpr float kHappyTime = 2;
  static constexpr float kNormalTime = 3;

  // Scene values.
  engine::Handle<GameLogic> gLogic;
  std::vector<engine::Handle<Interface::SpriteFrames>> normalAnimations;
  engine::Handle<Interface::SpriteFrames> happyAnimation;

  Interface::SpriteFrames* Active() const { return activeSpriteAnimator.Get(); }

  void AnimateSheep(bool happy);
  void StopAnims();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Routine StopSheep(float delay);

  engine::Handle<Interface::SpriteFrames> activeSpriteAnimator;
  engine::Handle<engine::UISprite> sprite;
};

class SheepsController : public engine::Cloneable<SheepsController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_1.Logic.SheepsController";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<GameLogic> gLogic;

  const std::vector<engine::Handle<SheepController>>& Sheep() const { return sheepControllerList; }

  engine::Routine AnimateSheeps(bool happy);
  void StopAnimations();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  std::vector<engine::Handle<SheepController>> sheepControllerList;
};

}  // namespace a_5_2_1::Logic
