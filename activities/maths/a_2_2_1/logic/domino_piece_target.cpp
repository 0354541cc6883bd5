/*
 * Keeps track of which domino lies on a slot and judges it by identity and angle; the collider
 * lets a drop find the slot, while the outline is switched separately.
 */
#include "activities/maths/a_2_2_1/logic/domino_piece_target.h"

#include "activities/maths/a_2_2_1/logic/domino_piece.h"
#include "activities/maths/a_2_2_1/logic/domino_rules.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace a_2_2_1::Logic {

void DominoPieceTarget::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(targetPiece);
  visitor(currentPiece);
}

float DominoPieceTarget::CurrentRotationZ() const { return transform().localEulerAngles().z; }

void DominoPieceTarget::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void DominoPieceTarget::SetIsVisible(bool visible) {
  const auto sprites = object().GetComponentsInChildren<engine::UISprite>(true);
  if (!sprites.empty()) sprites.front()->SetEnabled(visible);
}

// Compares the picture's local angle with the slot's world angle, which fits because Restore
// leaves the domino's object at world angle 0. The null check keeps an empty slot without a target
// piece from counting as right.
bool DominoPieceTarget::IsCorrect() const {
  const InteractiveDominoPiece* current = currentPiece.Get();
  const bool holdsItsPiece = current != nullptr && current == targetPiece.Get();
  const float pieceAngle = current != nullptr ? current->RawRotation() : 0;
  return SlotIsRight(holdsItsPiece, pieceAngle, transform().eulerAngles().z);
}

void DominoPieceTarget::DoIncorrectFeedback() {
  if (auto* piece = targetPiece.Get()) piece->DoIncorrectFeedback();
}

}  // namespace a_2_2_1::Logic
