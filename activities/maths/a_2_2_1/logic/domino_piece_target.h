#pragma once
// A slot of the chain: the piece that belongs there, the piece that lies there now, and whether it
// is right, on an object with a 2D collider and an outline sprite among its children.

#include <string_view>

#include "activities/maths/a_2_2_1/logic/domino_piece.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_2_2_1::Logic {

class DominoPieceTarget : public engine::Cloneable<DominoPieceTarget, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Logic.DominoPieceTarget";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<InteractiveDominoPiece> targetPiece;
  bool isSpecialHorizontal = false;  // the turn button sits above the piece
  bool isSpecialVertical = false;    // the turn button sits on the other side

  InteractiveDominoPiece* TargetPiece() const { return targetPiece.Get(); }
  bool IsSpecialHorizontal() const { return isSpecialHorizontal; }
  bool IsSpecialVertical() const { return isSpecialVertical; }
  InteractiveDominoPiece* CurrentPiece() const { return currentPiece.Get(); }
  void SetCurrentPiece(InteractiveDominoPiece* piece) { currentPiece = piece; }
  void ResetCurrentPiece() { currentPiece = nullptr; }

  // The slot's local angle about the view axis, degrees.
  float CurrentRotationZ() const;
  void SetIsEnabled(bool enabled);
  void SetIsVisible(bool visible);
  bool IsCorrect() const;
  // Flashes the piece that belongs here, wherever it lies.
  void DoIncorrectFeedback();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Handle<InteractiveDominoPiece> currentPiece;
};

}  // namespace a_2_2_1::Logic
