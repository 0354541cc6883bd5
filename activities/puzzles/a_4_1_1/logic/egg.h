#pragma once
// An egg taken from a nest: dropped on a hen it vanishes while its drop sound plays and then asks the
// activity whether the hen was the right one; dropped anywhere else it slides back to its nest.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_draggable.h"

namespace a_4_1_1::Logic {

class Activity_4_1_1;
class Chicken;

// Its own audio source holds the drop sound.
class Egg : public engine::Cloneable<Egg, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_1.Logic.Egg";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kLift = 10;
  static constexpr float kReturnTime = 0.5f;

  Egg() = default;
  // A copy keeps the scene values, never what it found or a drop under way.
  Egg(const Egg& other) : Cloneable(other) {}

  engine::BoxCollider2D* Collider2d() const { return collider2d.Get(); }
  engine::UISprite* Sprite() const { return sprite.Get(); }

  // Its number and picture, its nest, and a collider over its picture.
  void Init(int eggId);
  void OnPress(bool pressed) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;
  // Right when the hen has the egg's number and was not found yet.
  bool CheckChicken(Chicken& chicken);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Routine DelayReturn(engine::Handle<Chicken> chicken);
  void GoHome();

  int depth = 0;
  engine::Handle<engine::BoxCollider2D> collider2d;
  engine::Handle<engine::UISprite> sprite;
  engine::Handle<Activity_4_1_1> activity;
  engine::Handle<engine::Object> initParent;
};

}  // namespace a_4_1_1::Logic
