#pragma once
// A nest of the egg row: it shows the egg of its number and a press makes a new egg of that number
// under the finger.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_4_1_1::Logic {

class EggCreator : public engine::Cloneable<EggCreator, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_1.Logic.EggCreator";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UISprite> sprite;
  engine::Handle<engine::Object> eggsContainer;  // where its eggs are made; its own object when none

  int Id() const { return id; }
  bool Occupied() const { return occupied; }
  void SetOccupied(bool value) { occupied = value; }
  engine::BoxCollider2D* EggCollider() const { return eggCollider.Get(); }

  // Dealt an egg number for the level: it shows that egg.
  void Init(int eggId);
  // Its own collider and those of its eggs.
  void EnableColliders(bool enabled);
  engine::Transform* Create() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  int id = 0;
  bool occupied = false;
  engine::Handle<engine::BoxCollider2D> eggCollider;
};

}  // namespace a_4_1_1::Logic
