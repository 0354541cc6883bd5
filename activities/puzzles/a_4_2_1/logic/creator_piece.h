#pragma once
// A palette creator of the shape-outline game: a press takes a shape of its form and colour and hands
// it the finger.

#include <string_view>

#include "activities/puzzles/a_4_2_1/logic/piece.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_4_2_1::Logic {

class Activity_4_2_1;
class DragPiece;

class CreatorPiece : public engine::Cloneable<CreatorPiece, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_1.Logic.CreatorPiece";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<Activity_4_2_1> activity;

  Piece::PieceId Id() const;
  Piece* GetPiece() const { return piece.Get(); }
  bool Initialized() const { return initialized; }
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  // Given a colour for this level.
  void Init(Piece::PieceColor pieceColor);
  void SetInitialized(bool value) { initialized = value; }
  // Not coloured for a level, every shape back in the pool.
  void DoReset();

  engine::Transform* Create() override;
  void OnDropped(DragPiece& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<Piece> piece;
  bool initialized = false;
};

}  // namespace a_4_2_1::Logic
