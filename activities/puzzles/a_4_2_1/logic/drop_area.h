#pragma once
// An outlined place of a shape-outline level: it takes one shape of its own form and colour. Its own
// sprite is the outline the child sees (touches pass through widgets at alpha 0, so a place whose
// sprite were invisible would take no drop).

#include <string_view>

#include "activities/puzzles/a_4_2_1/logic/drag_piece.h"
#include "activities/puzzles/a_4_2_1/logic/piece.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "framework/interface/ui_droppable.h"

namespace a_4_2_1::Logic {

class DropArea : public engine::Cloneable<DropArea, Common::Interface::UIDroppable<DragPiece>> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_1.Logic.DropArea";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::Object> center;  // where a shape settles; the place itself when empty
  bool startsEnabled = true;

  engine::Transform& Center() const;
  bool StartsEnabled() const { return startsEnabled; }
  Piece* GetPiece() const { return piece.Get(); }
  // Empty at once: the shape goes back to its pool without a sound.
  void ClearSilently();

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    UIDroppable<DragPiece>::VisitReferences(visitor);
    visitor(center);
    visitor(piece);
  }

 protected:
  void Awake() override;
  void OnItemDrop() override {}
  void OnItemClear() override {}

 private:
  engine::Handle<Piece> piece;
};

}  // namespace a_4_2_1::Logic
