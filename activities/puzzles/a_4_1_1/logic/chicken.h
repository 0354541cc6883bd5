#pragma once
// A hen of the row, with the number it was dealt: the right egg makes it swell, turn coloured and move
// its head through two animations; a wrong one shakes it.

#include <string>
#include <string_view>

#include "activities/puzzles/a_4_1_1/logic/egg.h"
#include "activities/puzzles/a_4_1_1/logic/ui_custom_sprite_animation.h"
#include "engine/events/event.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_droppable.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_4_1_1::Logic {

// Hens never hold an egg: every hen is a free target for any egg.
class Chicken : public engine::Cloneable<Chicken, Common::Interface::UIDroppable<Egg>> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_1.Logic.Chicken";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kSwellScale = 1.5f;
  static constexpr float kSwellTime = 0.08f;
  static constexpr int kSwellLoops = 4;
  static constexpr float kShakeAngle = 20;
  static constexpr float kShakeTime = 0.1f;
  static constexpr int kShakeLoops = 12;

  // Scene values.
  engine::Handle<engine::UISprite> sprite;
  engine::Handle<engine::UISprite> head;
  std::string headAnimPrefix;
  std::string mouthAnimPrefix;
  engine::Handle<UICustomSpriteAnimation> headAnimation;
  engine::Handle<Common::Interface::UITutorialItem> chickenArrow;

  Chicken() = default;
  // A copy keeps the scene values, never its state or listeners.
  Chicken(const Chicken& other)
      : Cloneable(other),
        sprite(other.sprite),
        head(other.head),
        headAnimPrefix(other.headAnimPrefix),
        mouthAnimPrefix(other.mouthAnimPrefix),
        headAnimation(other.headAnimation),
        chickenArrow(other.chickenArrow) {}

  bool Found() const { return found; }
  void SetFound(bool value) { found = value; }
  bool Occupied() const { return occupied; }
  void SetOccupied(bool value) { occupied = value; }
  engine::BoxCollider2D* ChickenCollider() const { return chickenCollider.Get(); }
  const std::string& InitSpriteName() const { return initSpriteName; }

  // Dealt a number for the level: the white hen of that number.
  void Init(int chickenId);
  // The right egg: it swells four times, turns coloured and moves its head.
  void ScaleAndColor();
  void ShowColorChicken();
  void ChickenAnimation();
  // A wrong egg: it shakes, ending upright.
  void RotateChicken();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnItemDrop() override {}
  void OnItemClear() override {}

 private:
  void headAnimation_OnCompleted(UICustomSpriteAnimation& sender);
  void headAnimation2_OnCompleted(UICustomSpriteAnimation& sender);

  bool found = false;
  bool occupied = false;
  engine::Handle<engine::BoxCollider2D> chickenCollider;
  std::string initSpriteName;
  engine::ScopedConnection headCompleted_;
};

}  // namespace a_4_1_1::Logic
