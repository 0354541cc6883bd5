#pragma once
// One place on the slice puzzle's board, where the piece of the same id belongs.

#include <functional>
#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_4_2_3::Logic {

class Draggable;

class DropArea : public engine::Cloneable<DropArea, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.DropArea";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kCenterTime = 0.5f;

  int id = 0;
  // Taken at creation.
  engine::Handle<engine::BoxCollider2D> boxCollider2D;

  // Glides the piece onto the place over 0.5 s, then calls `onCentered`.
  void Center(Draggable& draggable, std::function<void()> onCentered);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(boxCollider2D); }

 protected:
  void Awake() override;
};

}  // namespace a_4_2_3::Logic
